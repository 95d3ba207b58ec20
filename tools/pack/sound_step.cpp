// The sound step: renders the music streams and the effect bank from content/sound/.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "pack/pack_step.h"
#include "platform/audio/sound_file.h"
#include "synth/render.h"
#include "synth/score.h"

namespace {

// Both ranges include their ends, and every number in them needs exactly one source. Number 26
// lies between them and is refused for either kind.
constexpr int kFirstMusic = 0;
constexpr int kLastMusic = 25;
constexpr int kFirstEffect = 27;
constexpr int kLastEffect = 58;
// 20,971,520 bytes, held against the encoded files together, not the sources.
constexpr std::size_t kSoundBudget = 20u << 20;

// Sorted because a directory walk has no fixed order; with it, the same sources give the same
// messages, and the same one of two duplicates counts as first. A folder that cannot be opened
// gives an empty list, which later shows up as missing numbers.
std::vector<std::filesystem::path> sourceFiles(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(dir, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".txt") files.push_back(it->path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

void buildSounds(pack::Context& ctx) {
  const std::filesystem::path dir = ctx.content / "sound";
  // Errors may already stand from elsewhere, so only growth of this count tells that the sound
  // sources failed.
  const std::size_t errorsBefore = ctx.errors.size();
  std::map<int, synth::Piece> music;
  std::map<int, synth::Piece> effects;
  for (const std::filesystem::path& file : sourceFiles(dir)) {
    std::ifstream in(file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<synth::Piece> pieces;
    std::string error;
    std::string name = std::filesystem::relative(file, ctx.content).string();
    if (!synth::parseScores(text, name, pieces, error)) {
      ctx.error(error);
      continue;
    }
    for (synth::Piece& piece : pieces) {
      bool isMusic = piece.kind == synth::Piece::Kind::Music;
      auto& into = isMusic ? music : effects;
      int low = isMusic ? kFirstMusic : kFirstEffect;
      int high = isMusic ? kLastMusic : kLastEffect;
      if (piece.number < low || piece.number > high) {
        ctx.error(piece.origin + ": " + (isMusic ? "music" : "effect") + " numbers run " +
                  std::to_string(low) + " to " + std::to_string(high));
      } else if (into.count(piece.number) != 0) {
        ctx.error(piece.origin + ": number " + std::to_string(piece.number) + " already used at " +
                  into[piece.number].origin);
      } else {
        int number = piece.number;
        into.emplace(number, std::move(piece));
      }
    }
  }
  for (int n = kFirstMusic; n <= kLastMusic; ++n) {
    if (music.count(n) == 0) ctx.error("sound: no source for music " + std::to_string(n));
  }
  for (int n = kFirstEffect; n <= kLastEffect; ++n) {
    if (effects.count(n) == 0) ctx.error("sound: no source for effect " + std::to_string(n));
  }
  // Checked only here, after all files and all numbers, so that one run reports every problem.
  // Past this point both maps are complete, and nothing has been written yet.
  if (ctx.errors.size() != errorsBefore) return;

  // Every piece renders on its own thread; the pieces share nothing.
  std::vector<const synth::Piece*> all;
  for (const auto& [n, piece] : music) all.push_back(&piece);
  for (const auto& [n, piece] : effects) all.push_back(&piece);
  // Sized before the threads start: each one writes only its own elements and the vector never
  // moves, so no lock is needed.
  std::vector<audio::Clip> clips(all.size());
  {
    // hardware_concurrency() may return 0 when the count is unknown; the outer max still leaves
    // one worker.
    unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w) {
      threads.emplace_back([&, w] {
        // Worker w takes every workers-th piece from w on. With eight workers and 58 pieces,
        // worker 2 renders 2, 10, 18, 26, 34, 42 and 50.
        for (std::size_t i = w; i < all.size(); i += workers) clips[i] = synth::render(*all[i]);
      });
    }
    for (std::thread& t : threads) t.join();
  }

  std::size_t total = 0;
  std::size_t next = 0;
  for (const auto& [n, piece] : music) {
    // `next` runs through the clips in the order `all` was filled, so this loop and the one for
    // effects must keep that order. The effects begin at clip 26.
    std::vector<std::uint8_t> bytes = audio::writeStream(clips[next++], audio::Codec::Adpcm4);
    total += bytes.size();
    ctx.writeFile("sound/" + std::to_string(n) + ".cks", bytes);
  }
  std::vector<audio::BankEntry> bank;
  for (const auto& [n, piece] : effects) {
    audio::Clip clip = std::move(clips[next++]);
    // The game plays effects at a third of the music's volume: they go in at full scale.
    int peak = 1;
    for (std::int16_t s : clip.samples) peak = std::max(peak, std::abs(int(s)));
    // Scales the loudest sample to 31000, a little under the 16-bit limit of 32767. With a peak of
    // 15500, a sample of -7750 becomes -15500. The product is computed as int, where even 32768 *
    // 31000 fits.
    for (std::int16_t& s : clip.samples) s = std::int16_t(s * 31000 / peak);
    bank.push_back({piece.name, std::move(clip), true});
  }
  // Entries stand in rising number without gaps, so entry k of the bank is effect 27 + k.
  std::vector<std::uint8_t> bytes = audio::writeBank(bank, audio::Codec::Pcm16);
  total += bytes.size();
  ctx.writeFile("sound/se.ckb", bytes);
  if (total > kSoundBudget) {
    ctx.error("sound: " + std::to_string(total >> 20) + " MB of sound, more than the 20 MB budget");
  }
}

}  // namespace

VANTOR_PACK_STEP("sounds", 50, buildSounds);
