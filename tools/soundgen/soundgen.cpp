// Build-time tool: synthesises the app's sound effects and its music loop as 16-bit mono
// 22050 Hz WAV files. Usage: zuvo_soundgen OUT_DIR     (writes every sound)
//                            zuvo_soundgen --check DIR (reads them back and checks them)
// The output is the same on every run: noise comes from a fixed-seed generator.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTau = 2.0 * kPi;

using Buffer = std::vector<double>;

// xorshift32 with a fixed seed per sound: repeatable "noise".
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9e3779b9u) {}
    double next() {  // uniform in [-1, 1)
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483648.0 - 1.0;
    }

  private:
    std::uint32_t state_;
};

int samples(double seconds) {
    return static_cast<int>(std::lround(seconds * kRate));
}

double midiHz(double note) {
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// One-pole low-pass, cutoff in Hz.
class LowPass {
  public:
    void setCutoff(double hz) { a_ = 1.0 - std::exp(-kTau * hz / kRate); }
    double operator()(double x) {
        y_ += a_ * (x - y_);
        return y_;
    }

  private:
    double a_ = 1.0;
    double y_ = 0.0;
};

// State-variable band-pass, for resonant "metal" and filtered noise.
class BandPass {
  public:
    BandPass(double hz, double q) { set(hz, q); }
    void set(double hz, double q) {
        f_ = 2.0 * std::sin(kPi * std::min(hz, kRate * 0.2) / kRate);
        damp_ = 1.0 / q;
    }
    double operator()(double x) {
        low_ += f_ * band_;
        double high = x - low_ - damp_ * band_;
        band_ += f_ * high;
        return band_;
    }

  private:
    double f_ = 0.0, damp_ = 1.0, low_ = 0.0, band_ = 0.0;
};

// Adds `src` into `dst` at sample offset `at` (clipped to dst's length).
void mixAt(Buffer& dst, const Buffer& src, int at, double gain = 1.0) {
    for (std::size_t i = 0; i < src.size(); ++i) {
        std::size_t j = static_cast<std::size_t>(at) + i;
        if (j >= dst.size()) break;
        dst[j] += gain * src[i];
    }
}

// Scales so that the loudest sample is `peak` (linear, 0..1).
void normalise(Buffer& b, double peak) {
    double m = 0.0;
    for (double v : b) m = std::max(m, std::abs(v));
    if (m > 0.0)
        for (double& v : b) v *= peak / m;
}

// Short fades at both ends so that no effect starts or ends with a jump.
void fadeEdges(Buffer& b, double inSeconds, double outSeconds) {
    int in = std::min<int>(samples(inSeconds), static_cast<int>(b.size()));
    int out = std::min<int>(samples(outSeconds), static_cast<int>(b.size()));
    for (int i = 0; i < in; ++i) b[i] *= static_cast<double>(i) / in;
    for (int i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<double>(i) / out;
}

// A small metallic tick: a few inharmonic resonances struck by a noise impulse.
Buffer metalTick(std::uint32_t seed, double baseHz, double decay, double length, double noiseMix) {
    Buffer b(samples(length));
    Noise n(seed);
    const double ratios[] = {1.0, 1.47, 2.09, 2.56, 3.43};
    const double gains[] = {1.0, 0.7, 0.5, 0.35, 0.25};
    BandPass hiss(baseHz * 1.8, 1.5);
    for (int i = 0; i < static_cast<int>(b.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        double v = 0.0;
        for (int k = 0; k < 5; ++k)
            v += gains[k] * std::sin(kTau * baseHz * ratios[k] * t) *
                 std::exp(-t * decay * (1.0 + 0.6 * k));
        double burst = hiss(n.next()) * std::exp(-t * decay * 2.5);
        b[i] = v * 0.5 + noiseMix * burst;
    }
    fadeEdges(b, 0.0005, 0.005);
    return b;
}

// ---------------------------------------------------------------- effects

Buffer makeClick() {
    // A soft, round tap: a falling blip over a tiny noise transient.
    Buffer b(samples(0.06));
    Noise n(11);
    LowPass lp;
    lp.setCutoff(5000);
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(b.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        double hz = 1700.0 * std::exp(-t * 30.0) + 900.0;
        phase += kTau * hz / kRate;
        double tone = std::sin(phase) * std::exp(-t * 90.0);
        double tick = lp(n.next()) * std::exp(-t * 400.0);
        b[i] = 0.8 * tone + 0.5 * tick;
    }
    fadeEdges(b, 0.0003, 0.01);
    normalise(b, 0.6);
    return b;
}

Buffer makePull() {
    // The lever: a creaking swing down, a ratchet that slows, a thunk at the bottom, and
    // the spring back.
    Buffer b(samples(1.0));
    Noise n(23);
    // Swing: band-passed noise whose pitch falls.
    BandPass swing(900, 3.0);
    for (int i = 0; i < samples(0.35); ++i) {
        double t = static_cast<double>(i) / kRate;
        swing.set(1100.0 - 1500.0 * t, 4.0);
        double env = std::sin(kPi * std::min(1.0, t / 0.35)) * 0.35;
        b[i] += swing(n.next()) * env;
    }
    // Ratchet: ticks that come closer together, then the spring-back ticks.
    double at = 0.02;
    double gap = 0.055;
    for (int k = 0; k < 7; ++k) {
        mixAt(b, metalTick(100 + k, 2300.0 + 90.0 * (k % 3), 140.0, 0.05, 0.6), samples(at), 0.55);
        at += gap;
        gap *= 0.86;
    }
    // Thunk: a low, quickly falling sine.
    Buffer thunk(samples(0.25));
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(thunk.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        phase += kTau * (70.0 + 120.0 * std::exp(-t * 25.0)) / kRate;
        thunk[i] = std::sin(phase) * std::exp(-t * 18.0);
    }
    mixAt(b, thunk, samples(0.36), 0.9);
    mixAt(b, metalTick(140, 1500.0, 60.0, 0.12, 0.8), samples(0.36), 0.6);
    for (int k = 0; k < 4; ++k)
        mixAt(b, metalTick(150 + k, 2600.0, 170.0, 0.04, 0.5), samples(0.55 + 0.07 * k),
              0.3 - 0.05 * k);
    fadeEdges(b, 0.002, 0.05);
    normalise(b, 0.8);
    return b;
}

Buffer makeShot() {
    // A blast: a bright crack, a body of low-passed noise that darkens, and a low boom.
    Buffer b(samples(0.7));
    Noise n(37);
    LowPass body;
    LowPass boomLp;
    boomLp.setCutoff(300);
    double phase = 0.0;
    for (int i = 0; i < static_cast<int>(b.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        double x = n.next();
        double crack = x * std::exp(-t * 60.0);
        body.setCutoff(200.0 + 6000.0 * std::exp(-t * 14.0));
        double rumble = body(x) * std::exp(-t * 7.0);
        phase += kTau * (45.0 + 110.0 * std::exp(-t * 30.0)) / kRate;
        double boom = std::sin(phase) * std::exp(-t * 9.0);
        b[i] = 1.0 * crack + 1.3 * rumble + 0.9 * boomLp(boom);
    }
    fadeEdges(b, 0.0005, 0.08);
    normalise(b, 0.9);
    return b;
}

Buffer makeReload() {
    // Magazine out, magazine in, slide back and forward: four metal clacks.
    Buffer b(samples(0.75));
    mixAt(b, metalTick(51, 1200.0, 55.0, 0.15, 1.0), samples(0.00), 0.6);
    mixAt(b, metalTick(52, 900.0, 45.0, 0.18, 1.2), samples(0.22), 0.9);
    mixAt(b, metalTick(53, 1700.0, 70.0, 0.12, 0.9), samples(0.45), 0.7);
    mixAt(b, metalTick(54, 1350.0, 50.0, 0.18, 1.1), samples(0.55), 1.0);
    fadeEdges(b, 0.0005, 0.04);
    normalise(b, 0.8);
    return b;
}

Buffer makeEmpty() {
    // The hammer falls on an empty chamber: one dry, small click.
    Buffer b(samples(0.14));
    mixAt(b, metalTick(61, 3100.0, 110.0, 0.14, 0.7), 0, 1.0);
    mixAt(b, metalTick(62, 1900.0, 160.0, 0.08, 0.4), samples(0.012), 0.5);
    fadeEdges(b, 0.0003, 0.02);
    normalise(b, 0.6);
    return b;
}

// A bell-like note: a sine with a few inharmonic partials that die away faster.
void bell(Buffer& b, double startSeconds, double hz, double gain, double decay) {
    const double ratios[] = {1.0, 2.0, 2.76, 5.40};
    const double gains[] = {1.0, 0.35, 0.25, 0.08};
    int at = samples(startSeconds);
    for (int i = 0; at + i < static_cast<int>(b.size()); ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.003);
        double v = 0.0;
        for (int k = 0; k < 4; ++k)
            v += gains[k] * std::sin(kTau * hz * ratios[k] * t) * std::exp(-t * decay * (1.0 + k));
        b[at + i] += gain * attack * v;
    }
}

Buffer makeWin() {
    // A rising sparkle of bells over a coin ting.
    Buffer b(samples(1.4));
    const double notes[] = {76, 80, 83, 88, 92, 95};  // E major, rising
    for (int k = 0; k < 6; ++k) bell(b, 0.07 * k, midiHz(notes[k]), 0.6 + 0.05 * k, 4.0);
    bell(b, 0.45, midiHz(100), 0.35, 5.0);
    bell(b, 0.52, midiHz(95), 0.25, 5.0);
    mixAt(b, metalTick(71, 4200.0, 30.0, 0.5, 0.2), 0, 0.25);
    fadeEdges(b, 0.0005, 0.15);
    normalise(b, 0.75);
    return b;
}

// ---------------------------------------------------------------- music

// The loop is built on a circle: everything that rings past the end comes in again at the
// start, and the echo runs until it has settled, so the last sample leads into the first.
class Loop {
  public:
    explicit Loop(int length) : data_(length, 0.0) {}
    void add(int at, double v) {
        int n = static_cast<int>(data_.size());
        data_[((at % n) + n) % n] += v;
    }
    Buffer& data() { return data_; }
    int size() const { return static_cast<int>(data_.size()); }

  private:
    Buffer data_;
};

// A soft pad chord: each note a pair of slightly detuned sines with a slow vibrato and a
// little second harmonic, swelling in and out over 0.9 s around the bar lines.
void padChord(Loop& loop, int start, int length, const std::vector<double>& notes, double gain) {
    const int fade = samples(0.9);
    std::vector<double> phaseA(notes.size(), 0.0), phaseB(notes.size(), 0.0);
    for (int i = 0; i < length + fade; ++i) {
        double t = static_cast<double>(i) / kRate;
        double env;
        if (i < fade)
            env = 0.5 - 0.5 * std::cos(kPi * i / fade);
        else if (i < length)
            env = 1.0;
        else
            env = 0.5 + 0.5 * std::cos(kPi * (i - length) / fade);
        double v = 0.0;
        for (std::size_t k = 0; k < notes.size(); ++k) {
            double hz = midiHz(notes[k]) *
                        (1.0 + 0.002 * std::sin(kTau * (0.23 + 0.07 * static_cast<double>(k)) * t));
            phaseA[k] += kTau * hz * 0.997 / kRate;
            phaseB[k] += kTau * hz * 1.003 / kRate;
            v += std::sin(phaseA[k]) + std::sin(phaseB[k]) + 0.15 * std::sin(2.0 * phaseB[k]);
        }
        loop.add(start + i - fade / 2, gain * env * v / static_cast<double>(notes.size()));
    }
}

// A celesta-like note: bright attack, a sine with an octave partial, long soft decay.
void celesta(Loop& loop, int start, double note, double gain) {
    double hz = midiHz(note);
    int length = samples(1.6);
    for (int i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.004);
        double v = std::sin(kTau * hz * t) * std::exp(-t * 2.6) +
                   0.3 * std::sin(kTau * 2.0 * hz * t) * std::exp(-t * 6.0) +
                   0.08 * std::sin(kTau * 4.0 * hz * t) * std::exp(-t * 14.0);
        double release = std::min(1.0, static_cast<double>(length - i) / samples(0.08));
        loop.add(start + i, gain * attack * release * v);
    }
}

// A round, soft bass note.
void bass(Loop& loop, int start, int length, double note, double gain) {
    double hz = midiHz(note);
    for (int i = 0; i < length; ++i) {
        double t = static_cast<double>(i) / kRate;
        double env = std::min(1.0, t / 0.05) * std::exp(-t * 0.6);
        double tail =
            i > length - samples(0.3) ? (length - i) / static_cast<double>(samples(0.3)) : 1.0;
        double v = std::sin(kTau * hz * t) + 0.2 * std::sin(kTau * 2.0 * hz * t);
        loop.add(start + i, gain * env * tail * v);
    }
}

// A feedback echo applied to a circular signal: run around the circle until the echo settles.
Buffer circularEcho(const Buffer& dry, int delay, double feedback, double wet) {
    int n = static_cast<int>(dry.size());
    Buffer line(n, 0.0);  // echo signal, indexed on the circle
    LowPass tone;
    tone.setCutoff(2500);
    for (int round = 0; round < 6; ++round) {
        for (int i = 0; i < n; ++i) {
            int from = ((i - delay) % n + n) % n;
            line[i] = tone(dry[from] + feedback * line[from]);
        }
    }
    Buffer out(n);
    for (int i = 0; i < n; ++i) out[i] = dry[i] + wet * line[i];
    return out;
}

Buffer makeMusic() {
    // D dorian, 80 beats a minute, four bars of four beats: 12 s.
    const double beat = 60.0 / 80.0;
    const int bar = samples(4 * beat);
    Loop loop(4 * bar);
    // Dm9, G6/D, Fmaj7, Am7(sus): the raised sixth (B) gives the dorian colour.
    const std::vector<std::vector<double>> chords = {
        {50, 57, 60, 64, 65},  // D A C E F
        {50, 55, 59, 62, 64},  // D G B D E
        {53, 57, 60, 64, 67},  // F A C E G
        {45, 55, 60, 62, 64},  // A G C D E
    };
    const double roots[] = {38, 43, 41, 45};
    // Arpeggio over each chord, eighth notes, shaped to rise and fall.
    const std::vector<std::vector<double>> arps = {
        {74, 77, 81, 84, 86, 84, 81, 77},
        {74, 79, 83, 86, 88, 86, 83, 79},
        {72, 77, 81, 84, 88, 84, 81, 79},
        {76, 79, 81, 84, 86, 88, 86, 81},
    };
    const int eighth = samples(beat / 2.0);
    for (int c = 0; c < 4; ++c) {
        padChord(loop, c * bar, bar, chords[c], 0.22);
        bass(loop, c * bar, bar, roots[c], 0.28);
        for (int k = 0; k < 8; ++k) {
            double accent = (k % 2 == 0) ? 0.2 : 0.14;
            celesta(loop, c * bar + k * eighth, arps[c][k], accent);
        }
        // A high answering note at the end of every second bar.
        if (c % 2 == 1) celesta(loop, c * bar + 7 * eighth + eighth / 2, arps[c][4] + 12, 0.08);
    }
    Buffer wet = circularEcho(loop.data(), samples(beat * 0.75), 0.45, 0.5);
    normalise(wet, 0.7);
    return wet;
}

// ---------------------------------------------------------------- WAV files

void put16(std::string& s, std::uint16_t v) {
    s += static_cast<char>(v & 0xff);
    s += static_cast<char>(v >> 8);
}
void put32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) s += static_cast<char>((v >> (8 * i)) & 0xff);
}

bool writeWav(const std::string& path, const Buffer& b) {
    std::string s;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(b.size() * 2);
    s += "RIFF";
    put32(s, 36 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, 1);  // mono
    put32(s, kRate);
    put32(s, kRate * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, dataBytes);
    for (double v : b) {
        long q = std::lround(std::clamp(v, -1.0, 1.0) * 32767.0);
        put16(s, static_cast<std::uint16_t>(static_cast<std::int16_t>(q)));
    }
    std::ofstream out(path, std::ios::binary);
    out.write(s.data(), static_cast<std::streamsize>(s.size()));
    return static_cast<bool>(out);
}

struct Sound {
    const char* name;
    std::function<Buffer()> make;
    bool loops;
};

const std::vector<Sound>& sounds() {
    static const std::vector<Sound> list = {
        {"click", makeClick, false},   {"pull", makePull, false},   {"shot", makeShot, false},
        {"reload", makeReload, false}, {"empty", makeEmpty, false}, {"win", makeWin, false},
        {"music", makeMusic, true},
    };
    return list;
}

// ---------------------------------------------------------------- check

std::uint32_t get32(const std::string& s, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}
std::uint16_t get16(const std::string& s, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(s[at]) |
                                      (static_cast<unsigned char>(s[at + 1]) << 8));
}

// Reads a written file back as a player would and checks what the app relies on: a PCM
// mono 16-bit 22050 Hz header that matches the file's size, sound that is neither silent
// nor clipped, effects that start and end near silence, and a music loop whose end joins
// its start without a jump.
bool checkFile(const std::string& path, bool loops) {
    std::ifstream in(path, std::ios::binary);
    std::string s((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto fail = [&](const std::string& why) {
        std::cerr << path << ": " << why << "\n";
        return false;
    };
    if (s.size() < 44) return fail("too short for a WAV header");
    if (s.compare(0, 4, "RIFF") != 0 || s.compare(8, 8, "WAVEfmt ") != 0 ||
        s.compare(36, 4, "data") != 0)
        return fail("not a RIFF/WAVE file with fmt and data chunks");
    if (get32(s, 4) != s.size() - 8) return fail("RIFF size does not match the file");
    if (get32(s, 16) != 16 || get16(s, 20) != 1 || get16(s, 22) != 1 || get32(s, 24) != kRate ||
        get32(s, 28) != kRate * 2 || get16(s, 32) != 2 || get16(s, 34) != 16)
        return fail("format is not PCM mono 16-bit 22050 Hz");
    const std::uint32_t bytes = get32(s, 40);
    if (bytes != s.size() - 44 || bytes == 0 || bytes % 2 != 0)
        return fail("data size does not match the file");
    std::vector<int> v(bytes / 2);
    for (std::size_t i = 0; i < v.size(); ++i)
        v[i] = static_cast<std::int16_t>(get16(s, 44 + 2 * i));
    int peak = 0;
    for (int x : v) peak = std::max(peak, std::abs(x));
    if (peak < 3000) return fail("nearly silent");
    if (peak >= 32767) return fail("clipped");
    if (!loops) {
        if (std::abs(v.front()) > 300 || std::abs(v.back()) > 300)
            return fail("starts or ends with a jump");
        return true;
    }
    // A jump at the seam is a click at every turn of the loop. The third difference of the
    // wave (a strong high-pass) across the seam must stay close to what it is just before
    // and after it; a cut at a random place makes it ten to seventy times larger.
    const long n = static_cast<long>(v.size());
    auto at = [&](long i) {
        return static_cast<double>(v[static_cast<std::size_t>(((i % n) + n) % n)]);
    };
    auto edge = [&](long i) { return at(i + 2) - 3.0 * at(i + 1) + 3.0 * at(i) - at(i - 1); };
    const long window = kRate / 20;
    double sum = 0.0;
    long count = 0;
    for (long i = -window; i < window; ++i) {
        if (i >= -3 && i <= 1) continue;  // the differences that span the seam
        sum += edge(i) * edge(i);
        ++count;
    }
    const double rms = std::sqrt(sum / static_cast<double>(count));
    double seam = 0.0;
    for (long i = -3; i <= 1; ++i) seam = std::max(seam, std::abs(edge(i)));
    if (seam > 6.0 * rms + 8.0)
        return fail("loop seam jumps: " + std::to_string(seam) + " against " + std::to_string(rms) +
                    " nearby");
    double seconds = static_cast<double>(v.size()) / kRate;
    if (seconds < 8.0 || seconds > 16.0) return fail("loop is not 8 to 16 s long");
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--check") {
        bool ok = true;
        for (const Sound& snd : sounds())
            ok = checkFile(std::string(argv[2]) + "/" + snd.name + ".wav", snd.loops) && ok;
        return ok ? 0 : 1;
    }
    if (argc != 2) {
        std::cerr << "usage: zuvo_soundgen OUT_DIR | zuvo_soundgen --check DIR\n";
        return 2;
    }
    for (const Sound& snd : sounds()) {
        std::string path = std::string(argv[1]) + "/" + snd.name + ".wav";
        if (!writeWav(path, snd.make())) {
            std::cerr << "zuvo_soundgen: cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
