"""Synthesises the game's sound set into content/audio/*.ogg (numpy, then oggenc).

Every effect is layered the same way: an attack (a click or a noise burst, a few ms), a body
(the tone, with its pitch moving) and a tail (a short room made of decaying noise). Effects
are mixed to one loudness: the loudest 50 ms of each sits at EFFECT_LOUDNESS dBFS RMS, with
peaks held under PEAK_CEILING by a soft limiter. Music loops sit lower (MUSIC_LOUDNESS over
the whole loop) so the effects ride on top; each loop's reverb tail wraps round to its start
so it repeats without a seam.

    python3 art/audio/make_sounds.py            every sound
    python3 art/audio/make_sounds.py NAME...    only those
"""
import os
import subprocess
import sys
import tempfile
import wave
import zlib

import numpy as np

RATE = 44100
EFFECT_LOUDNESS = -14.0  # dBFS, RMS of the loudest 50 ms
MUSIC_LOUDNESS = -23.0   # dBFS, RMS of the whole loop
PEAK_CEILING = -2.0      # dBFS, under full scale by what the Vorbis encoding overshoots
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "audio")

rng = np.random.default_rng(29)


# --- building blocks -----------------------------------------------------------------------

def seconds(d):
    return np.arange(int(d * RATE)) / RATE


def silence(d):
    return np.zeros(int(d * RATE))


def decay(d, time_constant):
    return np.exp(-seconds(d) / time_constant)


def adsr(d, a=0.003, r=0.05):
    """Quick rise, flat, release at the end."""
    n = int(d * RATE)
    e = np.ones(n)
    na, nr = max(1, int(a * RATE)), max(1, int(r * RATE))
    if na + nr > n:
        na, nr = max(1, n * na // (na + nr)), max(1, n * nr // (na + nr))
    e[:na] = np.linspace(0, 1, na)
    e[-nr:] *= np.linspace(1, 0, nr)
    return e


def glide(f0, f1, d, curve=3.0):
    """Frequency moving from f0 to f1, fast at first."""
    x = seconds(d) / d
    return f1 + (f0 - f1) * np.exp(-curve * x)


def osc(freq, d, shape="sine", harmonics=12):
    """freq: a number or an array of len(seconds(d)) (Hz)."""
    n = int(d * RATE)
    f = np.broadcast_to(np.asarray(freq, dtype=float), (n,))
    phase = 2 * np.pi * np.cumsum(f) / RATE
    if shape == "sine":
        return np.sin(phase)
    if shape == "tri":
        return sum(((-1) ** k) * np.sin((2 * k + 1) * phase) / (2 * k + 1) ** 2 for k in range(5)) * 8 / np.pi ** 2
    if shape == "square":
        return sum(np.sin((2 * k + 1) * phase) / (2 * k + 1) for k in range(harmonics // 2)) * 4 / np.pi
    if shape == "saw":
        return sum(np.sin(k * phase) / k for k in range(1, harmonics + 1)) * 2 / np.pi
    raise ValueError(shape)


def bell(freq, d, t60=0.3, bright=1.0):
    """Inharmonic partials, the high ones dying first."""
    out = np.zeros(int(d * RATE))
    for ratio, amp in ((1, 1), (2.0, 0.5 * bright), (3.0, 0.25 * bright), (4.2, 0.18 * bright), (5.4, 0.1 * bright)):
        out += amp * osc(freq * ratio, d) * decay(d, t60 / (1 + ratio * 0.6))
    return out


def noise(d):
    return rng.standard_normal(int(d * RATE))


def band(x, lo, hi):
    """Band-pass by FFT mask with soft edges (offline, so exactness beats speed)."""
    spectrum = np.fft.rfft(x)
    f = np.fft.rfftfreq(len(x), 1 / RATE)
    mask = np.ones_like(f)
    if lo > 0:
        mask *= 1 / (1 + (lo / np.maximum(f, 1)) ** 4)
    if hi < RATE / 2:
        mask *= 1 / (1 + (f / hi) ** 4)
    return np.fft.irfft(spectrum * mask, len(x))


def click(d=0.004, lo=2000, hi=12000):
    return band(noise(d), lo, hi) * np.linspace(1, 0, int(d * RATE)) ** 2


def mix(*parts):
    """parts: (signal, start seconds, gain). Each part's end fades over 3 ms: no cut clicks."""
    end = max(int(s * RATE) + len(x) for x, s, _ in parts)
    out = np.zeros(end)
    for x, s, g in parts:
        i = int(s * RATE)
        out[i:i + len(x)] += g * fade_out(x, 0.003)
    return out


def room(x, t60=0.25, wet=0.2, wrap=False):
    """Stereo tail: the signal convolved with decaying noise, a different one per side."""
    n = int(t60 * RATE)
    outs = []
    for _ in range(2):
        ir = band(noise(t60), 300, 9000) * np.exp(-6.9 * seconds(t60) / t60)
        ir /= np.sqrt(np.sum(ir ** 2))
        if wrap:
            size = len(x)
            wet_sig = np.fft.irfft(np.fft.rfft(x) * np.fft.rfft(ir, size), size)  # circular
            outs.append(x + wet * wet_sig)
        else:
            size = len(x) + n
            wet_sig = np.fft.irfft(np.fft.rfft(x, size) * np.fft.rfft(ir, size), size)
            outs.append(np.concatenate([x, np.zeros(n)]) + wet * wet_sig)
    return np.stack(outs, axis=1)


def stereo(x, width=0.0):
    if x.ndim == 2:
        return x
    return np.stack([x * (1 - width), x * (1 + width)], axis=1) if width else np.stack([x, x], axis=1)


def fade_out(x, d=0.01):
    n = min(len(x), int(d * RATE))
    x = x.copy()
    x[-n:] *= np.linspace(1, 0, n)[:, None] if x.ndim == 2 else np.linspace(1, 0, n)
    return x


def db(v):
    return 20 * np.log10(max(v, 1e-12))


def loudest_window_rms(x, window=0.05):
    mono = x.mean(axis=1) if x.ndim == 2 else x
    n = int(window * RATE)
    if len(mono) <= n:
        return np.sqrt(np.mean(mono ** 2))
    power = np.convolve(mono ** 2, np.ones(n) / n, mode="valid")
    return np.sqrt(power.max())


def limit(x, ceiling_db=PEAK_CEILING):
    """Soft knee: below the knee unchanged, above it bent smoothly towards the ceiling."""
    c = 10 ** (ceiling_db / 20)
    knee = 0.7 * c
    y = x.copy()
    over = np.abs(y) > knee
    y[over] = np.sign(y[over]) * (knee + (c - knee) * np.tanh((np.abs(y[over]) - knee) / (c - knee)))
    return y


def finish(x, loudness_db, whole=False):
    x = stereo(x)
    x = x - x.mean(axis=0)
    level = np.sqrt(np.mean(x ** 2)) if whole else loudest_window_rms(x)
    x = x * 10 ** (loudness_db / 20) / level
    for _ in range(4):  # the limiter takes a little loudness; give it back
        y = limit(x)
        level = np.sqrt(np.mean(y ** 2)) if whole else loudest_window_rms(y)
        if abs(db(level) - loudness_db) < 0.3:
            break
        x = x * 10 ** ((loudness_db - db(level)) / 20)
    return y


# --- effects -------------------------------------------------------------------------------

def ui_tap():
    d = 0.07
    body = osc(glide(1900, 1300, d, 6), d, "tri") * decay(d, 0.02)
    return room(mix((click(0.003, 3000, 14000), 0, 0.6), (body, 0.001, 1.0)), 0.12, 0.15)


def money_pickup():
    # Two bright notes, the second a fourth up: the coin.
    d1, d2 = 0.06, 0.22
    n1 = bell(1318.5, d1, 0.15) * adsr(d1, 0.001, 0.01)
    n2 = bell(1760.0, d2, 0.25)
    sparkle = band(noise(0.05), 6000, 14000) * decay(0.05, 0.01)
    return room(mix((click(0.002, 4000, 14000), 0, 0.4), (n1, 0, 0.8), (n2, 0.055, 1.0), (sparkle, 0.055, 0.15)),
                0.2, 0.2)


def money_lost():
    d = 0.32
    womp = osc(glide(520, 140, d, 2.5), d, "square", 8) * decay(d, 0.1)
    womp = band(womp, 80, 2500)
    thud = band(noise(0.08), 60, 600) * decay(0.08, 0.02)
    scatter = mix((bell(2100, 0.08, 0.05), 0.0, 0.3), (bell(1700, 0.08, 0.05), 0.03, 0.25),
                  (bell(1450, 0.08, 0.05), 0.06, 0.2))
    return room(mix((thud, 0, 0.9), (womp, 0.005, 0.8), (scatter, 0.01, 0.5)), 0.2, 0.2)


def gate_tick():
    d = 0.06
    tone = bell(2637, d, 0.06, 0.6)
    return room(mix((click(0.002, 5000, 15000), 0, 0.5), (tone, 0, 1.0)), 0.1, 0.15)


def gate_levelup():
    notes = (523.25, 659.25, 783.99, 1046.5)
    parts = [(click(0.003), 0, 0.4)]
    for i, f in enumerate(notes):
        d = 0.5 - i * 0.06
        tone = (osc(f, d, "saw", 10) * 0.35 + bell(f, d, 0.4)) * adsr(d, 0.004, 0.2)
        parts.append((band(tone, 200, 9000), i * 0.06, 0.6))
    shimmer = band(noise(0.4), 7000, 15000) * decay(0.4, 0.12)
    parts.append((shimmer, 0.18, 0.12))
    return room(mix(*parts), 0.4, 0.3)


def shot_axe():
    d = 0.2
    whoosh = band(noise(d), 400, 3000) * np.sin(np.pi * seconds(d) / d) ** 2
    swing = osc(glide(300, 120, d, 2), d, "sine") * np.sin(np.pi * seconds(d) / d) * 0.3
    return room(mix((whoosh, 0, 1.0), (swing, 0, 1.0)), 0.15, 0.15)


def shot_cross_bow():
    d = 0.12
    twang = osc(glide(330, 220, d, 4), d, "saw", 8) * decay(d, 0.04)
    snap = click(0.005, 1500, 9000)
    thunk = band(noise(0.04), 100, 900) * decay(0.04, 0.01)
    return room(mix((snap, 0, 0.9), (thunk, 0, 0.8), (band(twang, 150, 4000), 0.002, 0.7)), 0.15, 0.15)


def gun(body_freq, crack_hi, tail, boom):
    crack = band(noise(0.012), 1500, crack_hi) * decay(0.012, 0.003)
    d = 0.12 + tail
    body = band(noise(d), 150, 2500) * decay(d, tail * 0.4)
    thump = osc(glide(body_freq * 2.5, body_freq, 0.1, 5), 0.1, "sine") * decay(0.1, 0.03)
    return room(mix((crack, 0, 1.0), (body, 0.001, 0.6), (thump, 0, boom)), tail + 0.1, 0.25)


def shot_pirate_shotgun():
    return gun(70, 8000, 0.25, 1.0)


def shot_m1():
    return gun(110, 10000, 0.15, 0.7)


def shot_m4a1():
    return gun(130, 12000, 0.1, 0.6)


def shot_minigun():
    # Short, so that many per second stay a rattle rather than a wall.
    crack = band(noise(0.008), 2000, 12000) * decay(0.008, 0.002)
    body = band(noise(0.05), 300, 4000) * decay(0.05, 0.012)
    thump = osc(glide(400, 160, 0.04, 5), 0.04) * decay(0.04, 0.01)
    return room(mix((crack, 0, 1.0), (body, 0, 0.6), (thump, 0, 0.5)), 0.08, 0.12)


def shot_rocket_gun():
    d = 0.3
    pop = osc(glide(180, 60, 0.12, 4), 0.12) * decay(0.12, 0.04)
    hiss = band(noise(d), 800, 8000) * decay(d, 0.1)
    return room(mix((click(0.004, 1000, 8000), 0, 0.8), (pop, 0, 1.0), (hiss, 0.01, 0.6)), 0.2, 0.2)


def bullet_hit():
    d = 0.08
    tick = bell(3100, 0.04, 0.03, 0.5)
    thud = band(noise(d), 150, 2000) * decay(d, 0.015)
    return room(mix((click(0.003, 3000, 12000), 0, 0.7), (thud, 0, 0.8), (tick, 0, 0.4)), 0.1, 0.12)


def enemy_hit():
    d = 0.14
    punch = osc(glide(260, 90, d, 5), d) * decay(d, 0.04)
    slap = band(noise(0.03), 800, 6000) * decay(0.03, 0.006)
    squeak = osc(glide(900, 600, 0.06, 3), 0.06, "tri") * decay(0.06, 0.02)
    return room(mix((slap, 0, 0.8), (punch, 0, 1.0), (squeak, 0.005, 0.25)), 0.12, 0.15)


def enemy_death():
    d = 0.4
    pop = osc(glide(700, 180, 0.1, 4), 0.1) * decay(0.1, 0.03)
    fall = osc(glide(600, 150, d, 1.5), d, "square", 6) * adsr(d, 0.01, 0.15) * 0.4
    poof = band(noise(0.3), 400, 5000) * decay(0.3, 0.08)
    return room(mix((click(0.004), 0, 0.7), (pop, 0, 1.0), (band(fall, 100, 3500), 0.04, 0.6), (poof, 0.02, 0.5)),
                0.3, 0.25)


def crossbow_flight():
    d = 0.45
    env = np.sin(np.pi * seconds(d) / d) ** 1.5
    whistle = band(noise(d), 1500, 4500) * env
    tone = osc(glide(1400, 900, d, 1), d) * env * 0.15
    return room(mix((whistle, 0, 1.0), (tone, 0, 1.0)), 0.15, 0.1)


def rocket_flight():
    d = 0.8
    env = adsr(d, 0.05, 0.3)
    roar = band(noise(d), 100, 1800) * env
    hiss = band(noise(d), 3000, 10000) * env * 0.4
    whine = osc(glide(500, 900, d, -1.5), d, "saw", 6) * env * 0.08
    return room(mix((roar, 0, 1.0), (hiss, 0, 1.0), (band(whine, 200, 4000), 0, 1.0)), 0.2, 0.15)


def explosion(d, low, t):
    boom = osc(glide(120, 35, d, 3), d) * decay(d, t * 0.5)
    crash = band(noise(d), 200, 7000) * decay(d, t * 0.35)
    rumble = band(noise(d), 30, 300) * decay(d, t)
    return mix((click(0.006, 800, 9000), 0, 0.8), (boom, 0, low), (crash, 0, 0.7), (rumble, 0, 0.8))


def rocket_burst():
    return room(explosion(0.9, 1.0, 0.25), 0.5, 0.3)


def debris(count, span, seed_gain=1.0):
    parts = []
    for _ in range(count):
        s = rng.uniform(0, span)
        d = rng.uniform(0.02, 0.06)
        lo = rng.uniform(500, 2500)
        parts.append((band(noise(d), lo, lo * 4) * decay(d, d / 4), s, rng.uniform(0.3, 0.7) * seed_gain))
    return parts


def building_break():
    d = 0.35
    thud = band(noise(d), 60, 500) * decay(d, 0.07)
    crack = band(noise(0.02), 1500, 9000) * decay(0.02, 0.004)
    return room(mix((crack, 0, 0.9), (thud, 0, 1.0), *debris(7, 0.25)), 0.25, 0.2)


def building_collapse():
    d = 1.6
    rumble = band(noise(d), 30, 400) * adsr(d, 0.02, 1.0) * decay(d, 0.7)
    boom = osc(glide(90, 35, 0.6, 3), 0.6) * decay(0.6, 0.2)
    return room(mix((click(0.006, 600, 7000), 0, 0.7), (boom, 0, 1.0), (rumble, 0, 0.9), *debris(24, 1.1, 0.8)),
                0.5, 0.25)


def chord(freqs, d, shape="saw", a=0.01, r=0.3, hi=6000):
    out = sum(osc(f * detune, d, shape, 10) for f in freqs for detune in (0.997, 1.003)) / (2 * len(freqs))
    return band(out * adsr(d, a, r), 120, hi)


def city_fall():
    boom = explosion(1.6, 1.0, 0.5)
    fanfare = mix((chord((392.0, 493.88, 587.33), 0.18), 0.0, 0.5), (chord((392.0, 493.88, 587.33), 0.18), 0.2, 0.5),
                  (chord((523.25, 659.25, 783.99), 1.1, r=0.6), 0.4, 0.7))
    bells = mix((bell(1046.5, 1.0, 0.6), 0.4, 0.3), (bell(1568, 1.0, 0.5), 0.45, 0.2))
    return room(mix((boom, 0, 0.9), (fanfare, 0.25, 0.8), (bells, 0.25, 0.6)), 0.7, 0.3)


def levelend_kill():
    d = 0.12
    pop = osc(glide(900, 600, d, 6), d, "tri") * decay(d, 0.03)
    return room(mix((click(0.003, 2500, 12000), 0, 0.7), (pop, 0, 1.0), (bell(1800, 0.1, 0.06), 0, 0.3)), 0.12, 0.15)


def levelend_count():
    d = 0.08
    return room(mix((click(0.002, 5000, 15000), 0, 0.4), (bell(2349, d, 0.05, 0.7), 0, 1.0)), 0.1, 0.15)


def claim_sweep():
    # The pointer crossing a section of the bar: a dry, soft tick.
    d = 0.05
    tone = osc(glide(1500, 1100, d, 8), d, "sine") * decay(d, 0.012)
    return room(mix((click(0.002, 3000, 10000), 0, 0.5), (tone, 0, 1.0)), 0.06, 0.1)


def claim_stop():
    d = 0.5
    clunk = band(noise(0.05), 200, 3000) * decay(0.05, 0.012)
    ding = bell(1174.66, d, 0.5) + 0.6 * bell(1760, d, 0.4)
    return room(mix((clunk, 0, 0.8), (ding, 0.005, 0.7)), 0.35, 0.25)


def reward_claim():
    parts = [(click(0.004), 0, 0.5)]
    for i in range(10):
        f = rng.choice((1568, 1760, 2093, 2349, 2637))
        parts.append((bell(f, 0.2, 0.12), i * 0.045 + rng.uniform(0, 0.015), 0.45))
    parts.append((chord((523.25, 659.25, 783.99, 1046.5), 0.7, "tri", 0.01, 0.4, 9000), 0.0, 0.6))
    parts.append((band(noise(0.7), 7000, 15000) * decay(0.7, 0.2), 0.05, 0.1))
    return room(mix(*parts), 0.45, 0.3)


def leaderboard_tick():
    d = 0.06
    return room(mix((click(0.002, 3000, 12000), 0, 0.4), (osc(1245, d, "tri") * decay(d, 0.015), 0, 1.0)), 0.08, 0.12)


def leaderboard_top():
    notes = ((523.25, 0.0), (659.25, 0.1), (783.99, 0.2), (1046.5, 0.3))
    parts = [(chord((f,), 0.16, "square", 0.003, 0.05, 7000), s, 0.6) for f, s in notes]
    parts.append((chord((523.25, 659.25, 783.99, 1046.5), 0.9, "saw", 0.01, 0.5), 0.42, 0.8))
    parts.append((bell(2093, 0.8, 0.5), 0.42, 0.3))
    parts.append((band(noise(0.6), 7000, 15000) * decay(0.6, 0.2), 0.42, 0.1))
    return room(mix(*parts), 0.5, 0.3)


def store_roulette():
    d = 0.05
    return room(mix((click(0.002, 4000, 14000), 0, 0.5), (osc(1661, d, "square", 6) * decay(d, 0.012), 0, 0.6)),
                0.06, 0.1)


def store_unlock():
    parts = [(click(0.004), 0, 0.5)]
    sweep = osc(glide(400, 1600, 0.3, -2), 0.3, "saw", 8) * adsr(0.3, 0.01, 0.05) * 0.3
    parts.append((band(sweep, 200, 6000), 0, 0.8))
    parts.append((chord((783.99, 987.77, 1174.66), 0.7, "tri", 0.005, 0.45, 9000), 0.28, 0.8))
    parts.append((bell(2349, 0.6, 0.4), 0.28, 0.35))
    parts.append((band(noise(0.5), 7000, 15000) * decay(0.5, 0.15), 0.28, 0.12))
    return room(mix(*parts), 0.45, 0.3)


def level_won():
    melody = ((523.25, 0.0, 0.12), (659.25, 0.12, 0.12), (783.99, 0.24, 0.12), (1046.5, 0.36, 0.9))
    parts = [(chord((f,), d, "square", 0.004, 0.08 if d < 0.5 else 0.5, 7000), s, 0.6) for f, s, d in melody]
    parts.append((chord((261.63, 329.63, 392.0), 1.0, "saw", 0.02, 0.6, 4000), 0.36, 0.6))
    parts.append((bell(2093, 1.0, 0.6), 0.36, 0.25))
    parts.append((band(noise(0.8), 6000, 15000) * decay(0.8, 0.25), 0.36, 0.1))
    kick = osc(glide(150, 50, 0.2, 5), 0.2) * decay(0.2, 0.06)
    parts.append((kick, 0.36, 0.8))
    return room(mix(*parts), 0.7, 0.3)


def level_lost():
    melody = ((392.0, 0.0, 0.25), (369.99, 0.28, 0.25), (349.23, 0.56, 0.25), (329.63, 0.84, 0.8))
    parts = []
    for f, s, d in melody:
        tone = osc(f * (1 + 0.006 * np.sin(2 * np.pi * 5 * seconds(d))), d, "square", 8) * adsr(d, 0.01, 0.15)
        parts.append((band(tone, 150, 4000), s, 0.6))
    parts.append((chord((164.81, 196.0, 233.08), 1.0, "saw", 0.05, 0.6, 2500), 0.84, 0.5))
    return room(mix(*parts), 0.6, 0.3)


# --- music ---------------------------------------------------------------------------------

def note_hz(n):
    return 440.0 * 2 ** ((n - 69) / 12)


def kick(d=0.35):
    return mix((osc(glide(160, 45, d, 7), d) * decay(d, 0.12), 0, 1.0), (click(0.004, 1000, 6000), 0, 0.3))


def snare(d=0.2):
    return band(noise(d), 800, 9000) * decay(d, 0.05) + 0.5 * osc(glide(260, 180, d, 6), d) * decay(d, 0.04)


def hat(d=0.05, open_=False):
    d = 0.2 if open_ else d
    return band(noise(d), 7000, 16000) * decay(d, 0.06 if open_ else 0.012)


def pluck(freq, d, shape="saw", bright=6000):
    return band(osc(freq, d, shape, 10) * decay(d, d * 0.35) * adsr(d, 0.003, 0.02), 100, bright)


def pad(freqs, d):
    return chord(freqs, d, "saw", 0.08, 0.2, 2500)


def song(bpm, bars, progression, bass_pattern, arp_pattern, drums, lead=None, pad_gain=0.25):
    """progression: a chord (list of MIDI notes) per bar. Patterns are per 16th of a bar."""
    beat = 60.0 / bpm
    step = beat / 4
    length = bars * 4 * beat
    n = int(length * RATE)
    tracks = {k: np.zeros(n + RATE) for k in ("drums", "bass", "arp", "pad", "lead")}

    def put(track, x, t, g):
        i = int(t * RATE)
        tracks[track][i:i + len(x)] += g * x

    hits = {"k": (kick(), 0.9), "s": (snare(), 0.5), "h": (hat(), 0.18), "o": (hat(open_=True), 0.15)}
    for bar in range(bars):
        chord_notes = progression[bar % len(progression)]
        t0 = bar * 4 * beat
        put("pad", pad([note_hz(m) for m in chord_notes], 4 * beat), t0, pad_gain)
        for s in range(16):
            t = t0 + s * step
            for key in drums[s].replace(" ", ""):
                put("drums", hits[key][0], t, hits[key][1])
            b = bass_pattern[s]
            if b is not None:
                put("bass", pluck(note_hz(chord_notes[0] - 24 + b), step * 1.8, "saw", 900), t, 0.55)
            a = arp_pattern[s]
            if a is not None:
                put("arp", pluck(note_hz(chord_notes[a % len(chord_notes)] + 12 * (a // len(chord_notes)) + 12),
                                  step * 1.5, "square", 7000), t, 0.16)
        if lead:
            for s, m, steps in lead[bar % len(lead)]:
                d = steps * step
                tone = osc(note_hz(m) * (1 + 0.004 * np.sin(2 * np.pi * 5.5 * seconds(d))), d, "tri") * adsr(d, 0.01, 0.08)
                put("lead", tone, t0 + s * step, 0.22)
    out = sum(tracks.values())
    # What rings past the loop's end starts it again.
    body, over = out[:n].copy(), out[n:]
    body[:len(over)] += over[:n]
    return room(body, 0.6, 0.18, wrap=True)


FOUR = ["k h", "h", "h", "h", "ks h", "h", "h", "h", "k h", "h", "k h", "h", "ks h", "h", "h", "o"]
DRIVE = ["k h", "h", "k h", "h", "ks h", "h", "k h", "h", "k h", "h", "k h", "h", "ks h", "h", "ks h", "ks o"]
SOFT = ["k", "", "h", "", "s", "", "h", "", "k", "", "h", "k", "s", "", "h", "o"]


def music_runner():
    prog = [[60, 64, 67], [57, 60, 64], [65, 69, 72], [67, 71, 74]]  # C Am F G
    bass = [0, None, 0, None, 0, None, 12, None, 0, None, 0, None, 0, None, 12, 7]
    arp = [0, 1, 2, 3, 2, 1, 0, 1, 0, 1, 2, 3, 4, 3, 2, 1]
    lead = [[(0, 76, 3), (4, 79, 2), (6, 76, 2), (8, 74, 4), (12, 72, 4)],
            [(0, 72, 3), (4, 76, 2), (6, 72, 2), (8, 69, 8)],
            [(0, 77, 3), (4, 81, 2), (6, 77, 2), (8, 76, 4), (12, 72, 4)],
            [(0, 74, 3), (4, 79, 3), (8, 83, 4), (12, 79, 4)]]
    return song(124, 8, prog, bass, arp, FOUR, lead)


def music_city():
    prog = [[57, 60, 64], [53, 57, 60], [55, 59, 62], [52, 56, 59]]  # Am F G E
    bass = [0, 0, 12, 0, 0, 0, 12, 0, 0, 0, 12, 0, 0, 12, 0, 7]
    arp = [0, 2, 4, 2, 1, 2, 4, 2, 0, 2, 4, 2, 1, 3, 5, 3]
    return song(138, 8, prog, bass, arp, DRIVE, None, 0.3)


def music_levelend():
    prog = [[65, 69, 72], [67, 71, 74], [64, 67, 71], [69, 72, 76]]  # F G Em Am
    bass = [0, None, None, None, 0, None, None, 7, 0, None, None, None, 0, None, 12, None]
    arp = [0, None, 1, None, 2, None, 3, None, 2, None, 1, None, 0, None, 1, None]
    lead = [[(0, 81, 6), (8, 79, 6)], [(0, 79, 6), (8, 83, 6)], [(0, 79, 6), (8, 76, 6)], [(0, 76, 12)]]
    return song(100, 8, prog, bass, arp, SOFT, lead, 0.35)


EFFECTS = [ui_tap, money_pickup, money_lost, gate_tick, gate_levelup, shot_axe, shot_cross_bow, shot_pirate_shotgun,
           shot_m1, shot_m4a1, shot_minigun, shot_rocket_gun, bullet_hit, enemy_hit, enemy_death, crossbow_flight,
           rocket_flight, rocket_burst, building_break, building_collapse, city_fall, levelend_kill, levelend_count,
           claim_sweep, claim_stop, reward_claim, leaderboard_tick, leaderboard_top, store_roulette, store_unlock,
           level_won, level_lost]
MUSIC = [music_runner, music_city, music_levelend]


def write_ogg(name, x):
    pcm = np.clip(np.round(x * 32767), -32768, 32767).astype("<i2")
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, name + ".wav")
        with wave.open(wav, "wb") as w:
            w.setnchannels(2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            w.writeframes(pcm.tobytes())
        out = os.path.join(OUT, name + ".ogg")
        # Fixed serial and no comments, so the same script writes the same bytes.
        subprocess.run(["oggenc", "-Q", "-q", "5", "-s", "29", "--discard-comments", "-o", out, wav], check=True)


def main(names):
    os.makedirs(OUT, exist_ok=True)
    chosen = [f for f in EFFECTS + MUSIC if not names or f.__name__ in names]
    unknown = set(names) - {f.__name__ for f in EFFECTS + MUSIC}
    if unknown:
        sys.exit("make_sounds: no sound named " + ", ".join(sorted(unknown)))
    global rng
    for f in chosen:
        rng = np.random.default_rng(zlib.crc32(f.__name__.encode()))  # each sound alike, alone or with all
        music = f in MUSIC
        x = f()
        if not music:
            x = fade_out(stereo(x), 0.01)
        x = finish(x, MUSIC_LOUDNESS if music else EFFECT_LOUDNESS, whole=music)
        write_ogg(f.__name__, x)
        print("art: audio/%s.ogg %.2f s, loudest 50 ms %.1f dBFS, peak %.1f dBFS"
              % (f.__name__, len(x) / RATE, db(loudest_window_rms(x)), db(np.abs(x).max())))


if __name__ == "__main__":
    main(sys.argv[1:])
