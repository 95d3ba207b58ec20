/*
 * Reads sound-source text into pieces ready to render. parseScores takes it line by line,
 * gathering settings and voices in a Pending piece while play lines pile up note text for each
 * voice. The notes are parsed only when the next header or the end of the text calls finish, which
 * runs a NoteParser per voice, turns beats into seconds and checks the piece as a whole. Tempo,
 * bar and loop lines therefore hold for the whole piece, even when they come after its play lines.
 * The first error stops everything, but pieces already finished stay in the output.
 */
#include "synth/score.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace synth {

namespace {

// The note text of one voice, every character tagged with its source line.
struct Source {
  std::string text;
  std::vector<int> lines;
  // The text and the line list must stay equally long, hence the + 1 for the added space. That
  // space also keeps play lines apart, so a "c" ending one line and a "4" starting the next do not
  // join into "c4".
  void append(const std::string& more, int line) {
    text += more;
    text += ' ';
    lines.insert(lines.end(), more.size() + 1, line);
  }
};

// One state runs through all of a voice's text, so octave, length, volume and gate carry over from
// one play line to the next.
struct NoteState {
  int octave = 4;
  double length = 1.0;  // beats
  double velocity = 1.0;
  double gate = 0.9;
  double beat = 0.0;  // the cursor
};

// Recursive parser over index ranges of one voice's text. The helpers take the position by
// reference and move it past what they read. It keeps references to the source, the file name and
// the output, so these must outlive it.
class NoteParser {
 public:
  NoteParser(const Source& src, const std::string& file, double secondsPerBeat, double barBeats,
             std::vector<Note>& out)
      : src_(src), file_(file), spb_(secondsPerBeat), bar_(barBeats), out_(out) {}

  bool run(NoteState& state, std::string& error) {
    return parseRange(0, src_.text.size(), state, error, 0);
  }

 private:
  bool fail(std::size_t at, const std::string& what, std::string& error) const {
    // The position is clamped so that an error at the very end of the text still names its last
    // line.
    int line = src_.lines.empty() ? 0 : src_.lines[std::min(at, src_.lines.size() - 1)];
    error = file_ + ":" + std::to_string(line) + ": " + what;
    return false;
  }

  // Returns false, with value 0 and the position unmoved, when there is no digit. Digits stop
  // being taken once the value reaches 100000, so it cannot overflow; callers refuse such values
  // anyway.
  bool number(std::size_t& i, std::size_t end, int& value) const {
    std::size_t start = i;
    value = 0;
    while (i < end && std::isdigit(static_cast<unsigned char>(src_.text[i])) && value < 100000) {
      value = value * 10 + (src_.text[i++] - '0');
    }
    return i > start;
  }

  // A length: a divisor (4 is a quarter note) and dots, in beats; none gives `fallback`.
  bool length(std::size_t& i, std::size_t end, double fallback, double& beats,
              std::string& error) const {
    int divisor = 0;
    std::size_t at = i;
    if (number(i, end, divisor)) {
      if (divisor < 1 || divisor > 64) return fail(at, "note length must be 1 to 64", error);
      beats = 4.0 / divisor;
    } else {
      beats = fallback;
    }
    // Each dot adds half of what the one before it added: "4." is 1 + 0.5 beats and "2.." is 2 + 1
    // + 0.5. Dots also work on the fallback length.
    double dot = beats / 2;
    while (i < end && src_.text[i] == '.') {
      beats += dot;
      dot /= 2;
      ++i;
    }
    return true;
  }

  // Plays the text from i up to end, carrying on from the state it is given. A repeat calls this
  // again on the text between its brackets, with depth counting the nesting.
  bool parseRange(std::size_t i, std::size_t end, NoteState& s, std::string& error, int depth) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    while (i < end) {
      char c = src_.text[i];
      // Keeps the command's own position for error messages, since i moves on while its arguments
      // are read.
      std::size_t at = i++;
      if (c == ' ' || c == '\t' || c == '\r') continue;
      if (c == '|') {
        double into = bar_ > 0 ? std::fmod(s.beat, bar_) : 0.0;
        // Sums of lengths such as 4/3 are not exact, so the cursor may sit a hair before or after
        // the bar line; both sides are allowed for. With 4 beats to a bar, 3.9999999 passes and
        // 3.5 fails. A bar of 0 turns the check off.
        if (into > 1e-6 && bar_ - into > 1e-6) {
          return fail(at, "bar line " + std::to_string(into) + " beats into a bar", error);
        }
        continue;
      }
      if ((c >= 'a' && c <= 'g') || c == 'r') {
        int semitone = c == 'r' ? 0 : kSemitone[c - 'a'];
        // Signs add up and may leave the octave: "c-" in octave 4 is the b below it. After a rest
        // they are read but change nothing.
        while (i < end && (src_.text[i] == '+' || src_.text[i] == '#' || src_.text[i] == '-')) {
          semitone += src_.text[i++] == '-' ? -1 : 1;
        }
        double beats = 0;
        if (!length(i, end, s.length, beats, error)) return false;
        // A tie makes one longer note rather than a second one: "c4^8" lasts 1 + 0.5 beats. A "^"
        // with no length adds the default length.
        while (i < end && src_.text[i] == '^') {
          double more = 0;
          ++i;
          if (!length(i, end, s.length, more, error)) return false;
          beats += more;
        }
        if (c != 'r') {
          // Octave 4 starts at 60, so its "a" is 12 * 5 + 9 = 69, which gives 440 Hz below.
          int midi = 12 * (s.octave + 1) + semitone;
          Note note;
          note.start = s.beat * spb_;
          note.length = beats * spb_;
          note.frequency = 440.0 * std::pow(2.0, (midi - 69) / 12.0);
          note.velocity = s.velocity;
          note.gate = s.gate;
          out_.push_back(note);
        }
        // Rests move the cursor as well; that is all they do.
        s.beat += beats;
        continue;
      }
      int value = 0;
      switch (c) {
        case '>':
          if (++s.octave > 9) return fail(at, "octave above 9", error);
          break;
        case '<':
          if (--s.octave < 0) return fail(at, "octave below 0", error);
          break;
        case 'o':
          if (!number(i, end, value) || value > 9)
            return fail(at, "o needs an octave 0 to 9", error);
          s.octave = value;
          break;
        case 'l':
          // The negative fallback marks a missing length. Dots only make it more negative, so the
          // test below still catches it.
          if (!length(i, end, -1.0, s.length, error)) return false;
          if (s.length <= 0) return fail(at, "l needs a length", error);
          break;
        case 'v':
          if (!number(i, end, value) || value > 15)
            return fail(at, "v needs a volume 0 to 15", error);
          s.velocity = value / 15.0;
          break;
        case 'q':
          if (!number(i, end, value) || value < 1 || value > 8) {
            return fail(at, "q needs a gate 1 to 8", error);
          }
          s.gate = value / 8.0;
          break;
        case '[': {
          int level = 1;
          // Finds the matching bracket by counting levels, so inner repeats stay in the body for
          // the recursive call: "[c [d]3 e]2" plays c d d d e twice.
          std::size_t close = i;
          while (close < end && level > 0) {
            if (src_.text[close] == '[') ++level;
            if (src_.text[close] == ']') --level;
            if (level > 0) ++close;
          }
          if (close >= end) return fail(at, "[ without ]", error);
          std::size_t after = close + 1;
          int times = 2;
          // Without a number the count stays 2; a written 0 is refused below.
          if (number(after, end, value)) times = value;
          if (times < 1 || times > 64) return fail(close, "repeat count must be 1 to 64", error);
          // Limits the recursion: brackets may nest nine deep, and a tenth is refused.
          if (depth > 8) return fail(at, "repeats nested too deep", error);
          for (int k = 0; k < times; ++k) {
            // The body is parsed afresh on each pass with the same state, so changes in it build
            // up: "[c>]3" from octave 4 plays c in octaves 4, 5 and 6. Bar lines are also checked
            // again at each pass's own position.
            if (!parseRange(i, close, s, error, depth + 1)) return false;
          }
          i = after;
          break;
        }
        case ']':
          // Matched brackets are skipped by the "[" case, so only a stray one gets here.
          return fail(at, "] without [", error);
        default:
          return fail(at, std::string("unknown note command '") + c + "'", error);
      }
    }
    return true;
  }

  const Source& src_;
  const std::string& file_;
  double spb_;
  double bar_;
  std::vector<Note>& out_;
};

bool parseWave(const std::string& word, Wave& wave) {
  static const std::map<std::string, Wave> kWaves = {{"square", Wave::Square},
                                                     {"triangle", Wave::Triangle},
                                                     {"saw", Wave::Saw},
                                                     {"sine", Wave::Sine},
                                                     {"noise", Wave::Noise}};
  auto it = kWaves.find(word);
  if (it == kWaves.end()) return false;
  wave = it->second;
  return true;
}

bool parseNumber(const std::string& word, double& value) {
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  // The whole word must be a finite number: "0.5s", "inf" and "nan" are all refused.
  return !word.empty() && end != nullptr && *end == '\0' && std::isfinite(value);
}

// Entry n of sources holds the notes for entry n of piece.voices, so the two lists must grow
// together.
struct Pending {
  Piece piece;
  std::vector<Source> sources;  // one per voice
};

// Turns the gathered text into tracks, checks the piece and moves it into out. After success
// p.piece has been moved from, so the caller must replace or drop p.
bool finish(Pending& p, const std::string& file, std::vector<Piece>& out, std::string& error) {
  if (p.piece.voices.empty()) {
    error = p.piece.origin + ": piece has no voice";
    return false;
  }
  double spb = 60.0 / p.piece.tempo;
  bool any = false;
  for (std::size_t v = 0; v < p.sources.size(); ++v) {
    // A voice with no play line gets no track, so a track's position can differ from its voice's;
    // track.voice holds the link.
    if (p.sources[v].text.empty()) continue;
    Track track;
    track.voice = int(v);
    NoteState state;
    // The voice's gate is only the starting value; a q command in the notes replaces it from there
    // on.
    state.gate = p.piece.voices[v].gate;
    if (!NoteParser(p.sources[v], file, spb, p.piece.barBeats, track.notes).run(state, error)) {
      return false;
    }
    track.end = state.beat * spb;
    // A voice with only rests still gets a track, and so counts towards the length, but does not
    // make the piece playable by itself.
    any = any || !track.notes.empty();
    p.piece.tracks.push_back(std::move(track));
  }
  if (!any) {
    error = p.piece.origin + ": piece plays no note";
    return false;
  }
  // A repeating piece whose parts end apart would fall out of step on every repeat.
  if (p.piece.loop) {
    for (const Track& t : p.piece.tracks) {
      if (std::abs(t.end - p.piece.length()) > 1e-6) {
        error = p.piece.origin + ": voice '" + p.piece.voices[t.voice].name + "' ends at beat " +
                std::to_string(t.end / spb) + ", the piece at beat " +
                std::to_string(p.piece.length() / spb);
        return false;
      }
    }
  }
  out.push_back(std::move(p.piece));
  return true;
}

}  // namespace

// The end of the longest track, rests included, or 0 without tracks. Release and echo tails are
// not counted, which is what lets render use this as the loop point.
double Piece::length() const {
  double end = 0.0;
  for (const Track& t : tracks) end = std::max(end, t.end);
  return end;
}

bool parseScores(const std::string& text, const std::string& fileName, std::vector<Piece>& out,
                 std::string& error) {
  std::istringstream in(text);
  std::string line;
  bool open = false;
  Pending pending;
  for (int number = 1; std::getline(in, line); ++number) {
    std::size_t hash = line.find('#');
    // '#' is also a sharp inside note text: only a '#' after a space starts a comment there.
    if (hash != std::string::npos &&
        (hash == 0 || line[hash - 1] == ' ' || line[hash - 1] == '\t')) {
      line.resize(hash);
    }
    std::istringstream words(line);
    std::string key;
    if (!(words >> key)) continue;
    std::string where = fileName + ":" + std::to_string(number) + ": ";
    if (key == "music" || key == "effect") {
      // A new header closes the piece before it, so an error in that piece's notes shows up only
      // now, though with its own line number.
      if (open && !finish(pending, fileName, out, error)) return false;
      pending = Pending();
      open = true;
      Piece& p = pending.piece;
      p.kind = key == "music" ? Piece::Kind::Music : Piece::Kind::Effect;
      p.origin = fileName + ":" + std::to_string(number);
      if (!(words >> p.number) || p.number < 0 || p.number > 255) {
        error = where + key + " needs a number";
        return false;
      }
      // The name is the rest of the line, spaces included. When nothing is left it stays empty and
      // becomes, for example, "music 3".
      std::getline(words >> std::ws, p.name);
      if (p.name.empty()) p.name = key + " " + std::to_string(p.number);
      continue;
    }
    if (!open) {
      error = where + "'" + key + "' before any music or effect line";
      return false;
    }
    Piece& p = pending.piece;
    if (key == "tempo") {
      // The lower limit also keeps the division by tempo in finish away from zero.
      if (!(words >> p.tempo) || p.tempo < 10 || p.tempo > 2000) {
        error = where + "tempo needs beats per minute, 10 to 2000";
        return false;
      }
    } else if (key == "bar") {
      if (!(words >> p.barBeats) || p.barBeats < 0 || p.barBeats > 64) {
        error = where + "bar needs beats per bar, 0 to 64";
        return false;
      }
    } else if (key == "loop") {
      p.loop = true;
    } else if (key == "voice") {
      Voice v;
      std::string wave;
      if (!(words >> v.name >> wave) || !parseWave(wave, v.wave)) {
        error = where + "voice needs a name and a wave (square, triangle, saw, sine, noise)";
        return false;
      }
      // Play lines find a voice by name, so names must be unique within a piece.
      for (const Voice& other : p.voices) {
        if (other.name == v.name) {
          error = where + "voice '" + v.name + "' defined twice";
          return false;
        }
      }
      std::string param;
      while (words >> param) {
        if (param == "metal") {
          v.metal = true;
          continue;
        }
        // Maps each one-number setting to its field in Voice, so another such setting needs just a
        // row here, plus a test below if it has a range.
        static const std::map<std::string, double Voice::*> kParams = {
            {"duty", &Voice::duty},         {"volume", &Voice::volume},
            {"attack", &Voice::attack},     {"decay", &Voice::decay},
            {"sustain", &Voice::sustain},   {"release", &Voice::release},
            {"gate", &Voice::gate},         {"slide", &Voice::slide},
            {"delay", &Voice::vibratoDelay}};
        std::string value;
        double x = 0;
        // Echo and vibrato take two values each, so they are handled before the table lookup.
        if (param == "echo") {
          std::string level;
          if (!(words >> value >> level) || !parseNumber(value, v.echoDelay) ||
              !parseNumber(level, v.echoLevel) || v.echoDelay < 0 || v.echoDelay > 2 ||
              v.echoLevel < 0 || v.echoLevel > 1) {
            error = where + "echo needs a delay (0 to 2 s) and a level (0 to 1)";
            return false;
          }
          continue;
        }
        if (param == "vibrato") {
          std::string rate;
          if (!(words >> value >> rate) || !parseNumber(value, v.vibratoDepth) ||
              !parseNumber(rate, v.vibratoRate)) {
            error = where + "vibrato needs a depth and a rate";
            return false;
          }
          continue;
        }
        auto it = kParams.find(param);
        if (it == kParams.end() || !(words >> value) || !parseNumber(value, x)) {
          error = where + "unknown or incomplete voice setting '" + param + "'";
          return false;
        }
        v.*(it->second) = x;
      }
      // Checked once the whole line is read, so settings may come in any order. Duty excludes both
      // 0 and 1, where a square wave would never change level.
      if (v.duty <= 0 || v.duty >= 1 || v.volume < 0 || v.volume > 1 || v.sustain < 0 ||
          v.sustain > 1 || v.gate <= 0 || v.gate > 1 || v.attack < 0 || v.decay < 0 ||
          v.release < 0) {
        error = where + "voice setting out of range";
        return false;
      }
      // Both lists grow here and nowhere else, which keeps their indexes in step.
      p.voices.push_back(v);
      pending.sources.emplace_back();
    } else if (key == "play") {
      std::string name;
      words >> name;
      auto it = std::find_if(p.voices.begin(), p.voices.end(),
                             [&](const Voice& v) { return v.name == name; });
      // Only voices defined so far are known, so a voice line must come before its play lines. A
      // missing name stays empty and matches none.
      if (it == p.voices.end()) {
        error = where + "play names no voice '" + name + "'";
        return false;
      }
      std::string rest;
      std::getline(words, rest);
      pending.sources[it - p.voices.begin()].append(rest, number);
    } else {
      error = where + "unknown line '" + key + "'";
      return false;
    }
  }
  // The last piece has no header after it, so it is finished here. Text without any header
  // succeeds and adds no pieces.
  return !open || finish(pending, fileName, out, error);
}

}  // namespace synth
