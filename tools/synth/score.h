#pragma once
// Sound sources as text: a piece is a header, a few voices (a waveform with an envelope)
// and the notes each voice plays in a compact note language. The whole language is
// described in docs/formats.md under "Sound sources".
#include <string>
#include <vector>

namespace synth {

enum class Wave { Square, Triangle, Saw, Sine, Noise };

struct Voice {
  std::string name;
  Wave wave = Wave::Square;
  double duty = 0.5;           // square: the high part of each cycle
  double volume = 0.3;         // 0..1 of full scale
  double attack = 0.002;       // seconds
  double decay = 0.08;         // seconds from the peak down to the sustain level
  double sustain = 0.7;        // level while the note is held, 0..1
  double release = 0.04;       // seconds from the note's end to silence
  double gate = 0.9;           // part of each note's length that is held
  double slide = 0.0;          // semitones per second from the note's start
  double vibratoDepth = 0.0;   // semitones
  double vibratoRate = 6.0;    // Hz
  double vibratoDelay = 0.15;  // seconds before vibrato starts
  bool metal = false;          // noise: the short, pitched pattern instead of hiss
  double echoDelay = 0.0;      // seconds; 0 is no echo
  double echoLevel = 0.0;      // the echo's loudness against the note's
};

struct Note {
  double start = 0.0;   // seconds
  double length = 0.0;  // seconds, before the gate
  double frequency = 0.0;
  double velocity = 1.0;
  double gate = 0.9;
};

struct Track {
  int voice = 0;  // index into Piece::voices
  std::vector<Note> notes;
  double end = 0.0;  // seconds
};

struct Piece {
  enum class Kind { Music, Effect };
  Kind kind = Kind::Music;
  int number = -1;
  std::string name;
  double tempo = 120.0;
  double barBeats = 4.0;  // a '|' in note text must fall on a multiple of this
  bool loop = false;
  std::vector<Voice> voices;
  std::vector<Track> tracks;
  std::string origin;  // "file:line" of the header, for messages

  double length() const;
};

// Reads every piece in `text`. False, with "file:line: reason" in `error`, at the first
// mistake.
bool parseScores(const std::string& text, const std::string& fileName, std::vector<Piece>& out,
                 std::string& error);

}  // namespace synth
