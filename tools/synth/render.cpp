/*
 * Mixes a parsed piece down to 16-bit samples. For each note, renderNote runs a fresh Oscillator,
 * shapes it with the envelope and adds the result to one shared buffer of doubles at twice the
 * output rate; an echo is the same note added again, later and at another level. Once every note
 * is in, a looping piece has its tail folded back, and only then are pairs of samples averaged,
 * limited and converted.
 */
#include "synth/render.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace synth {

namespace {

// The extra rate softens the aliasing of hard-edged waves. The last loop in render averages
// exactly two samples, so it must change along with this value.
constexpr int kOversample = 2;

// The envelope level `t` seconds into a note held for `held` seconds.
double envelope(const Voice& v, double t, double held) {
  auto level = [&v](double u) {
    // A zero attack or decay fails its test for any u from 0 up, so neither division sees a zero.
    if (u < v.attack) return v.attack > 0 ? u / v.attack : 1.0;
    u -= v.attack;
    if (u < v.decay) return 1.0 - (1.0 - v.sustain) * (u / v.decay);
    return v.sustain;
  };
  if (t < held) return level(t);
  if (v.release <= 0) return 0.0;
  double r = (t - held) / v.release;
  // The fade starts from the level reached when the note was let go: with an attack of 0.1 s and
  // 0.05 s held, it falls from 0.5, not from full level.
  return r >= 1.0 ? 0.0 : level(held) * (1.0 - r);
}

struct Oscillator {
  double phase = 0.0;
  // Must not start at 0, since the feedback would then produce zeros for ever.
  std::uint16_t lfsr = 1;

  double next(const Voice& v, double step) {
    double out = 0.0;
    switch (v.wave) {
      case Wave::Square:
        out = phase < v.duty ? 1.0 : -1.0;
        break;
      case Wave::Triangle: {
        // Sixteen steps, as a small sound chip's triangle has.
        double tri = 1.0 - 4.0 * std::abs(phase - 0.5);
        // Rounds to one of the levels 0 to 15, then scales back to -1..1: a tri of 0.1 becomes
        // level 8, or about 0.07.
        out = std::floor((tri + 1.0) * 7.5 + 0.5) / 7.5 - 1.0;
        break;
      }
      case Wave::Saw:
        out = 2.0 * phase - 1.0;
        break;
      case Wave::Sine:
        out = std::sin(2.0 * M_PI * phase);
        break;
      case Wave::Noise:
        out = (lfsr & 1) ? 1.0 : -1.0;
        break;
    }
    phase += step;
    // A noise step can exceed 1, so one sample may wrap several times and shift the register once
    // per wrap.
    while (phase >= 1.0) {
      phase -= 1.0;
      if (v.wave == Wave::Noise) {
        int tap = v.metal ? 6 : 1;
        std::uint16_t bit = std::uint16_t(((lfsr >> 0) ^ (lfsr >> tap)) & 1);
        lfsr = std::uint16_t((lfsr >> 1) | (bit << 14));
      }
    }
    return out;
  }
};

void renderNote(const Voice& v, const Note& n, double gain, int rate, std::vector<double>& out) {
  const double held = n.length * n.gate;
  const double total = held + v.release;
  const std::size_t first = std::size_t(n.start * rate);
  const std::size_t count = std::size_t(total * rate) + 1;
  if (out.size() < first + count) out.resize(first + count, 0.0);
  Oscillator osc;
  // Noise is clocked sixteen times the note's frequency: high notes hiss, low ones rumble.
  const double clock = v.wave == Wave::Noise ? 16.0 : 1.0;
  const bool bends = v.slide != 0.0 || v.vibratoDepth > 0.0;
  // The cap of 64 cycles per sample bounds the wrap loop in Oscillator::next.
  double step = std::min(n.frequency * clock / rate, 64.0);
  for (std::size_t i = 0; i < count; ++i) {
    double t = double(i) / rate;
    if (bends) {
      double semis = v.slide * t;
      if (v.vibratoDepth > 0 && t > v.vibratoDelay) {
        semis += v.vibratoDepth * std::sin(2.0 * M_PI * v.vibratoRate * (t - v.vibratoDelay));
      }
      // Worked out from the note's own frequency each time, so bends do not build up; 12 semitones
      // double it.
      step = std::min(n.frequency * clock * std::pow(2.0, semis / 12.0) / rate, 64.0);
    }
    out[first + i] += osc.next(v, step) * envelope(v, t, held) * v.volume * n.velocity * gain;
  }
}

}  // namespace

audio::Clip render(const Piece& piece, int rate) {
  const int fine = rate * kOversample;
  std::vector<double> mix;
  for (const Track& track : piece.tracks) {
    const Voice& voice = piece.voices[track.voice];
    for (const Note& note : track.notes) {
      renderNote(voice, note, 1.0, fine, mix);
      if (voice.echoDelay > 0 && voice.echoLevel > 0) {
        Note echo = note;
        echo.start += voice.echoDelay;
        renderNote(voice, echo, voice.echoLevel, fine, mix);
      }
    }
  }
  if (piece.loop) {
    const std::size_t length = std::size_t(piece.length() * fine);
    if (length > 0) {
      // The modulo lets a tail longer than the piece wrap round more than once. The resize then
      // cuts the tail off, or pads a short mix with silence up to the loop point.
      for (std::size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
      mix.resize(length, 0.0);
    }
  }
  audio::Clip clip;
  clip.rate = rate;
  clip.samples.reserve(mix.size() / kOversample);
  for (std::size_t i = 0; i + 1 < mix.size(); i += kOversample) {
    double x = (mix[i] + mix[i + 1]) * 0.5;
    // Soft clipping keeps a loud chord from wrapping round.
    double y = std::tanh(x);
    // tanh stays within -1..1, so the result never leaves ±32000 and fits 16 bits.
    clip.samples.push_back(std::int16_t(std::lround(y * 32000.0)));
  }
  return clip;
}

}  // namespace synth
