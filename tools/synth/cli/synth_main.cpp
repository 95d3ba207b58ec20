// vantor-synth: renders the pieces of a sound source file to WAV files.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "flags/flags.h"
#include "synth/render.h"
#include "synth/score.h"

namespace {

// Writes the low bytes of v, least significant first, as WAV needs on any host: 22050 (0x5622) in
// 4 bytes goes out as 22 56 00 00.
void put(std::ofstream& out, std::uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(char(v >> (8 * i)));
}

// Writes a 44-byte header and then the samples, as one 16-bit PCM channel. The field order and
// widths are the format itself, so none can be moved or resized alone.
bool writeWav(const std::string& path, const audio::Clip& clip) {
  std::ofstream out(path, std::ios::binary);
  std::uint32_t size = std::uint32_t(clip.samples.size() * 2);
  out.write("RIFF", 4);
  // This size leaves out the first 8 bytes of the file: 44 - 8 = 36 header bytes, plus the
  // samples.
  put(out, 36 + size, 4);
  out.write("WAVEfmt ", 8);
  put(out, 16, 4);
  put(out, 1, 2);
  put(out, 1, 2);
  put(out, std::uint32_t(clip.rate), 4);
  put(out, std::uint32_t(clip.rate) * 2, 4);
  put(out, 2, 2);
  put(out, 16, 2);
  out.write("data", 4);
  put(out, size, 4);
  for (std::int16_t s : clip.samples) put(out, std::uint16_t(s), 2);
  // A failed open leaves the stream in a failed state that the writes do not clear, so it is
  // reported here too.
  return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
  const flags::Command command{
      "vantor-synth",
      "SOURCE.txt [OUT_DIR]",
      "  Renders every music and effect piece in SOURCE.txt to OUT_DIR (default .)\n"
      "  as music_N.wav or effect_N.wav, and prints each piece's length.\n",
      {},
      1,
      2};
  std::vector<std::string> operands;
  if (auto status = flags::parse(command, argc, argv, operands)) return *status;
  const std::string& source = operands[0];
  std::ifstream in(source, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "vantor-synth: cannot read %s\n", source.c_str());
    return 1;
  }
  // The extra parentheses round the first iterator stop this from being read as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<synth::Piece> pieces;
  std::string error;
  // The whole source is parsed before anything is rendered, so a mistake in it leaves no WAV files
  // behind.
  if (!synth::parseScores(text, source, pieces, error)) {
    std::fprintf(stderr, "vantor-synth: %s\n", error.c_str());
    return 1;
  }
  std::string dir = operands.size() == 2 ? operands[1] : ".";
  for (const synth::Piece& piece : pieces) {
    audio::Clip clip = synth::render(piece);
    std::string kind = piece.kind == synth::Piece::Kind::Music ? "music" : "effect";
    std::string path = dir + "/" + kind + "_" + std::to_string(piece.number) + ".wav";
    if (!writeWav(path, clip)) {
      std::fprintf(stderr, "vantor-synth: cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s %d %-24s %6.2f s  voices end at beats", kind.c_str(), piece.number,
                piece.name.c_str(), double(clip.samples.size()) / clip.rate);
    for (const synth::Track& track : piece.tracks) {
      // Track ends are in seconds; this turns them back into beats, so 2 s at tempo 120 prints as
      // 4.
      std::printf(" %s %g", piece.voices[track.voice].name.c_str(), track.end * piece.tempo / 60.0);
    }
    std::printf("\n");
  }
  return 0;
}
