#!/usr/bin/env python3
"""Synthesises the Peelworks sound effects and background music into assets/sounds/.

Everything is made from sine/triangle tones and filtered noise with simple envelopes, from a fixed
random seed, so the output is the same bytes on every run and owes nothing to any recording.
Effects are 16-bit 44.1 kHz mono; the music loops are 16-bit 22.05 kHz mono (small, and plenty for
soft pads). Each music loop is rendered on a circular buffer so note tails wrap to the start and
the file loops without a click.

    python3 tools/sounds/make_sounds.py [--out DIR] [--only NAME ...]
"""

import argparse
import math
import os
import random
import struct
import wave

SFX_RATE = 44100
MUSIC_RATE = 22050
TAU = 2 * math.pi


def midi_hz(n):
    return 440.0 * 2 ** ((n - 69) / 12)


# ---- building blocks ------------------------------------------------------------------------
def buffer(seconds, rate):
    return [0.0] * int(round(seconds * rate))


def env_ad(i, attack, decay_n):
    """Linear attack over `attack` samples, then exponential decay with time constant decay_n."""
    if i < attack:
        return i / attack
    return math.exp(-(i - attack) / decay_n)


def add_tone(buf, rate, start, dur, freq, amp, attack=0.005, decay=None, release=0.05, shape="sine",
             glide_to=None, vibrato=0.0, wrap=False, partials=None):
    """Adds one note into buf. decay: exponential time constant (s) or None for a held note with a
    release at the end. glide_to: end frequency for a pitch sweep. wrap: write past the end of buf
    onto its start (for loops)."""
    n = int(dur * rate)
    a = max(1, int(attack * rate))
    r = max(1, int(release * rate))
    s0 = int(start * rate)
    phase = 0.0
    partials = partials or [(1, 1.0)]
    size = len(buf)
    for i in range(n):
        if decay is not None:
            e = env_ad(i, a, decay * rate)
            if i > n - r:
                e *= (n - i) / r
        else:
            e = min(1.0, i / a, (n - i) / r)
        f = freq if glide_to is None else freq * (glide_to / freq) ** (i / n)
        if vibrato:
            f *= 1 + vibrato * math.sin(TAU * 5.0 * i / rate)
        phase += f / rate
        v = 0.0
        for mult, pa in partials:
            p = (phase * mult) % 1.0
            if shape == "sine":
                v += pa * math.sin(TAU * p)
            else:  # triangle: softer than a square, brighter than a sine
                v += pa * (4 * abs(p - 0.5) - 1)
        j = s0 + i
        if wrap:
            buf[j % size] += amp * e * v
        elif 0 <= j < size:
            buf[j] += amp * e * v


def add_noise(buf, rate, rng, start, dur, amp, cut_from, cut_to, attack=0.005, decay=None, flutter=0.0,
              highpass=0.0, wrap=False):
    """Filtered noise: a one-pole low-pass whose cutoff sweeps from cut_from to cut_to (Hz), with an
    optional one-pole high-pass and random amplitude flutter (crackle)."""
    n = int(dur * rate)
    a = max(1, int(attack * rate))
    s0 = int(start * rate)
    lp = hp_prev_in = hp = 0.0
    hp_k = math.exp(-TAU * highpass / rate) if highpass else 0.0
    flut = 1.0
    size = len(buf)
    for i in range(n):
        cut = cut_from * (cut_to / cut_from) ** (i / n)
        k = 1 - math.exp(-TAU * cut / rate)
        lp += k * (rng.uniform(-1, 1) - lp)
        x = lp
        if highpass:
            hp = hp_k * (hp + x - hp_prev_in)
            hp_prev_in = x
            x = hp
        if flutter and i % 220 == 0:
            flut = 1 - flutter * rng.random()
        e = env_ad(i, a, decay * rate) if decay else min(1.0, i / a, (n - i) / a)
        j = s0 + i
        if wrap:
            buf[j % size] += amp * e * flut * x
        elif 0 <= j < size:
            buf[j] += amp * e * flut * x


def normalise(buf, peak):
    m = max(1e-9, max(abs(v) for v in buf))
    return [v * peak / m for v in buf]


def fade_edges(buf, rate, fade_in=0.002, fade_out=0.01):
    fi, fo = int(fade_in * rate), int(fade_out * rate)
    for i in range(min(fi, len(buf))):
        buf[i] *= i / fi
    for i in range(min(fo, len(buf))):
        buf[-1 - i] *= i / fo
    return buf


def write_wav(path, buf, rate):
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in buf)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


# ---- effects --------------------------------------------------------------------------------
def sfx_button(rng):
    b = buffer(0.09, SFX_RATE)
    add_tone(b, SFX_RATE, 0, 0.08, 1500, 0.6, attack=0.001, decay=0.012, glide_to=1100)
    add_tone(b, SFX_RATE, 0, 0.08, 600, 0.4, attack=0.001, decay=0.02)
    add_noise(b, SFX_RATE, rng, 0, 0.012, 0.3, 6000, 3000, attack=0.0005, decay=0.003)
    return normalise(fade_edges(b, SFX_RATE), 0.55)


def sfx_paper(rng):
    b = buffer(0.42, SFX_RATE)
    add_noise(b, SFX_RATE, rng, 0, 0.4, 1.0, 900, 5200, attack=0.02, flutter=0.8, highpass=400)
    add_noise(b, SFX_RATE, rng, 0.25, 0.15, 0.6, 5000, 2000, attack=0.005, decay=0.05, highpass=800)
    return normalise(fade_edges(b, SFX_RATE, 0.005, 0.03), 0.5)


def sfx_choice(rng):
    b = buffer(0.14, SFX_RATE)
    add_tone(b, SFX_RATE, 0, 0.13, 520, 0.7, attack=0.003, decay=0.05, glide_to=980,
             partials=[(1, 1.0), (2, 0.2)])
    return normalise(fade_edges(b, SFX_RATE), 0.55)


def sfx_select_bar(rng):
    b = buffer(0.1, SFX_RATE)
    add_tone(b, SFX_RATE, 0, 0.09, 420, 0.8, attack=0.001, decay=0.025, glide_to=160)
    add_noise(b, SFX_RATE, rng, 0, 0.02, 0.25, 3000, 800, attack=0.0005, decay=0.006)
    return normalise(fade_edges(b, SFX_RATE), 0.55)


def sfx_miss(rng):
    b = buffer(0.45, SFX_RATE)
    soft_square = [(1, 1.0), (3, 0.25), (5, 0.08)]
    add_tone(b, SFX_RATE, 0, 0.2, 196, 0.5, attack=0.01, release=0.05, shape="sine", vibrato=0.02,
             partials=soft_square)
    add_tone(b, SFX_RATE, 0.18, 0.26, 147, 0.5, attack=0.01, release=0.12, shape="sine", vibrato=0.02,
             partials=soft_square)
    return normalise(fade_edges(b, SFX_RATE), 0.3)


def bell(b, rate, t, note, amp, decay=0.5, dur=None):
    add_tone(b, rate, t, dur or decay * 5, midi_hz(note), amp, attack=0.004, decay=decay,
             partials=[(1, 1.0), (2, 0.35), (3, 0.12), (4.2, 0.05)])


def sfx_win(rng):
    b = buffer(2.8, SFX_RATE)
    arp = [72, 76, 79, 84, 79, 84, 88]
    for i, n in enumerate(arp):
        bell(b, SFX_RATE, i * 0.11, n, 0.5, decay=0.25)
    t = len(arp) * 0.11 + 0.05
    for n in (72, 76, 79, 84):
        bell(b, SFX_RATE, t, n, 0.35, decay=0.6, dur=2.8 - t)
    for n in (48, 60):
        add_tone(b, SFX_RATE, t, 2.8 - t, midi_hz(n), 0.3, attack=0.01, decay=0.7)
    return normalise(fade_edges(b, SFX_RATE, 0.002, 0.2), 0.6)


def sfx_coin(rng):
    b = buffer(0.6, SFX_RATE)
    bell(b, SFX_RATE, 0, 83, 0.6, decay=0.06, dur=0.09)
    bell(b, SFX_RATE, 0.08, 88, 0.7, decay=0.2, dur=0.52)
    return normalise(fade_edges(b, SFX_RATE), 0.55)


def sfx_popup_reward(rng):
    b = buffer(0.95, SFX_RATE)
    pent = [84, 86, 88, 91, 93, 96, 98, 100]
    t = 0.0
    for i in range(12):
        n = pent[min(len(pent) - 1, i * len(pent) // 12 + rng.randint(0, 1))]
        bell(b, SFX_RATE, t, n, 0.35 * (1 - i / 16), decay=0.08, dur=0.3)
        t += 0.045 + rng.random() * 0.02
    add_noise(b, SFX_RATE, rng, 0, 0.7, 0.08, 8000, 12000, attack=0.05, decay=0.2, highpass=5000)
    return normalise(fade_edges(b, SFX_RATE, 0.002, 0.1), 0.5)


def sfx_open_chest(rng):
    b = buffer(1.9, SFX_RATE)
    # creak: a low, wobbling reedy tone with rough noise, rising a little
    n = int(0.55 * SFX_RATE)
    phase = 0.0
    for i in range(n):
        f = 95 + 40 * (i / n) + 12 * math.sin(TAU * 9 * i / SFX_RATE)
        phase += f / SFX_RATE
        p = phase % 1.0
        saw = 2 * p - 1
        e = min(1.0, i / 800) * (1 - i / n) ** 0.5
        grain = 0.6 + 0.4 * math.sin(TAU * 31 * i / SFX_RATE)
        b[i] += 0.25 * e * grain * saw
    add_noise(b, SFX_RATE, rng, 0, 0.55, 0.15, 600, 1500, attack=0.02, flutter=0.9)
    # smooth the creak so it is not harsh
    lp = 0.0
    for i in range(n):
        lp += 0.25 * (b[i] - lp)
        b[i] = lp
    t = 0.5
    for i, note in enumerate((79, 83, 86, 91)):
        bell(b, SFX_RATE, t + i * 0.07, note, 0.4, decay=0.45, dur=1.9 - t - i * 0.07)
    return normalise(fade_edges(b, SFX_RATE, 0.002, 0.2), 0.55)


# ---- music ----------------------------------------------------------------------------------
# A chord is (root midi note, quality); qualities give intervals above the root.
QUAL = {"maj": (0, 4, 7), "min": (0, 3, 7), "maj7": (0, 4, 7, 11), "min7": (0, 3, 7, 10), "sus2": (0, 2, 7),
        "add9": (0, 4, 7, 14)}


def chord_notes(root, q):
    return [root + i for i in QUAL[q]]


def render_track(rng, bpm, beats_per_bar, progression, scale, lead_oct, seed_phrase_bars, shaker=True,
                 lead_shape="sine"):
    beat = 60.0 / bpm
    bar = beat * beats_per_bar
    total = bar * len(progression)
    b = buffer(total, MUSIC_RATE)
    R = MUSIC_RATE
    # pads: soft held chords, slow attack and release that overlap into the next bar
    for i, (root, q) in enumerate(progression):
        for k, n in enumerate(chord_notes(root, q)):
            add_tone(b, R, i * bar, bar + 0.4, midi_hz(n + 12), 0.09, attack=0.35, release=0.6,
                     partials=[(1, 1.0), (2, 0.12)], wrap=True, vibrato=0.002 * (k + 1))
    # bass: root on the first beat, fifth half way through, kept at 80-165 Hz where a phone
    # speaker still plays it
    def bass_note(n):
        return 40 + (n - 40) % 12

    for i, (root, q) in enumerate(progression):
        add_tone(b, R, i * bar, bar * 0.5, midi_hz(bass_note(root)), 0.26, attack=0.01, decay=0.6,
                 partials=[(1, 1.0), (2, 0.3)], wrap=True)
        add_tone(b, R, i * bar + bar / 2, bar * 0.5, midi_hz(bass_note(root + 7)), 0.18, attack=0.01, decay=0.5,
                 partials=[(1, 1.0), (2, 0.3)], wrap=True)
    # lead: a phrase over the first bars of the progression, played again later with small changes
    phrase = []
    slots = beats_per_bar * 2  # eighth notes
    prev = None
    for i in range(seed_phrase_bars):
        root, q = progression[i]
        tones = [n % 12 for n in chord_notes(root, q)]
        for k in range(slots):
            if rng.random() < (0.55 if k % 2 else 0.2):
                phrase.append((i, k, None))
                continue
            pool = [n for n in scale if n % 12 in tones] if k % 2 == 0 else scale
            if prev is not None:
                pool = sorted(pool, key=lambda n: abs(n - prev))[:3]
            n = rng.choice(pool)
            prev = n
            phrase.append((i, k, n))
    reps = len(progression) // seed_phrase_bars
    for r in range(reps):
        for (i, k, n) in phrase:
            if n is None:
                continue
            if r % 2 == 1 and rng.random() < 0.25:
                n = min(scale, key=lambda m: abs(m - (n + rng.choice((-2, 2)))))
            t = (r * seed_phrase_bars + i) * bar + k * beat / 2
            add_tone(b, R, t, beat * 0.9, midi_hz(n + 12 * lead_oct), 0.16, attack=0.015, decay=0.28,
                     shape=lead_shape, partials=[(1, 1.0), (2, 0.15)], wrap=True, vibrato=0.003)
    # a quiet shaker on the off-beats keeps it moving
    if shaker:
        for i in range(int(len(progression) * beats_per_bar)):
            add_noise(b, R, rng, i * beat + beat / 2, 0.06, 0.05, 7000, 5000, attack=0.004, decay=0.015,
                      highpass=3000, wrap=True)
    return normalise(b, 0.32)


def scale_of(tonic, kind="major", low=0, high=2):
    steps = {"major": (0, 2, 4, 5, 7, 9, 11), "penta": (0, 2, 4, 7, 9)}[kind]
    return [tonic + 12 * o + s for o in range(low, high) for s in steps] + [tonic + 12 * high]


def music_bg_1(rng):
    # C major, gentle: C - Am - F - G, four times (16 bars at 96 bpm: 40 s)
    prog = [(48, "maj"), (45, "min"), (41, "maj"), (43, "maj")] * 4
    return render_track(rng, 96, 4, prog, scale_of(60, "penta"), 1, 4)


def music_bg_2(rng):
    # F major, brighter: F - C - Dm - Bb (16 bars at 112 bpm: about 34 s)
    prog = [(41, "maj7"), (48, "maj"), (50 - 12, "min7"), (46 - 12, "add9")] * 4
    return render_track(rng, 112, 4, prog, scale_of(65, "major"), 0, 4, lead_shape="triangle")


def music_bg_3(rng):
    # G major waltz, dreamy: G - Em - C - D, 3/4 (24 bars at 120 bpm: 36 s)
    prog = [(43, "add9"), (40, "min7"), (36, "maj7"), (38, "sus2")] * 6
    return render_track(rng, 120, 3, prog, scale_of(67, "penta"), 0, 8, shaker=False)


SOUNDS = [
    ("button", SFX_RATE, sfx_button, "a soft click for buttons"),
    ("paper", SFX_RATE, sfx_paper, "a sticker curling onto its silhouette: rustle of filtered noise"),
    ("choice", SFX_RATE, sfx_choice, "a rising blip when a sticker has stuck in place"),
    ("select_bar", SFX_RATE, sfx_select_bar, "a short pop when a sticker is picked up from the bar"),
    ("miss", SFX_RATE, sfx_miss, "a low, soft two-note buzz for a wrong drop"),
    ("win", SFX_RATE, sfx_win, "a cheerful arpeggio and chord when a picture is finished"),
    ("coin", SFX_RATE, sfx_coin, "a bright two-note ding for coins"),
    ("popup_reward", SFX_RATE, sfx_popup_reward, "a sparkle when a reward pops up"),
    ("open_chest", SFX_RATE, sfx_open_chest, "a lid creak and a chime when a chest opens"),
    ("bg_1", MUSIC_RATE, music_bg_1, "music loop: C major, 96 bpm, 40 s"),
    ("bg_2", MUSIC_RATE, music_bg_2, "music loop: F major, 112 bpm, about 34 s"),
    ("bg_3", MUSIC_RATE, music_bg_3, "music loop: G major waltz, 120 bpm, 36 s"),
]


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    ap.add_argument("--out", default=os.path.normpath(os.path.join(here, "..", "..", "assets", "sounds")))
    ap.add_argument("--only", nargs="*", help="names to make (default: all)")
    args = ap.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for idx, (name, rate, fn, _) in enumerate(SOUNDS):
        if args.only and name not in args.only:
            continue
        rng = random.Random(1000 + idx)  # one seed per sound: remaking one leaves the others alike
        buf = fn(rng)
        write_wav(os.path.join(args.out, name + ".wav"), buf, rate)
        print(f"{name}.wav  {len(buf) / rate:.2f} s")
    rows = "\n".join(f"| `{n}.wav` | {r // 1000 if r % 1000 == 0 else r / 1000} kHz | {d} |"
                     for n, r, _, d in SOUNDS)
    with open(os.path.join(args.out, "README.md"), "w", encoding="utf-8", newline="\n") as f:
        f.write(f"""# Sounds

All sounds here are synthesised by `tools/sounds/make_sounds.py` from tones and filtered noise
(standard-library Python, fixed random seeds): no recordings or samples are used, so they are
royalty-free by construction. Regenerate them, byte for byte, with

    python3 tools/sounds/make_sounds.py

16-bit mono WAV. Effects are 44.1 kHz; the `bg_` music loops are 22.05 kHz and loop seamlessly
(note tails wrap round to the start).

| file | rate | what it is for |
| --- | --- | --- |
{rows}
""")


if __name__ == "__main__":
    main()
