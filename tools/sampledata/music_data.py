"""The background music of the sample set: three short tunes of our own, synthesised here and
encoded as MPEG layer III files by the LAME library (Debian's libmp3lame0), the format the
phases' music names ("Data/BGM/*.mp3") ask for. Each tune is a few bars of melody over a bass
line, made to loop: the login's calm, the selection's brighter one and the field's walking
tune."""
import array
import ctypes
import math

RATE = 22050
BITRATE = 64
LAME_LIBRARY = "libmp3lame.so.0"
MONO = 3  # LAME's mode number for one channel

# Note names to semitones above A4 (440 Hz), in the fourth octave.
_STEPS = {"c": -9, "d": -7, "e": -5, "f": -4, "g": -2, "a": 0, "b": 2}


def frequency(note):
    """A note written like "e4", "f#3" or "bb4"; "r" is a rest (0)."""
    if note == "r":
        return 0.0
    name, rest = note[0], note[1:]
    shift = 0
    while rest and rest[0] in "#b":
        shift += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((_STEPS[name] + shift + 12 * (octave - 4)) / 12)


def voice(notes, beat, volume, brightness):
    """A line of (note, beats) as samples: each note a plucked tone, its overtones weighted by
    brightness, fading out over its length."""
    samples = []
    for note, beats in notes:
        count = int(RATE * beat * beats)
        pitch = frequency(note)
        for n in range(count):
            if not pitch:
                samples.append(0.0)
                continue
            phase = 2 * math.pi * pitch * n / RATE
            attack = min(1.0, n / (RATE * 0.01))
            fade = (1.0 - n / count) ** 1.5
            tone = math.sin(phase) + brightness * math.sin(2 * phase) + brightness * brightness * math.sin(3 * phase)
            samples.append(volume * attack * fade * tone)
    return samples


def mix(*lines):
    length = max(len(line) for line in lines)
    out = array.array("h", bytes(2 * length))
    for i in range(length):
        value = sum(line[i] for line in lines if i < len(line))
        out[i] = max(-32767, min(32767, int(value)))
    return out


def _bars(pattern, times):
    return [step for _ in range(times) for step in pattern]


def login_tune():
    """Slow and calm, in A minor."""
    melody = [("a4", 2), ("c5", 1), ("e5", 1), ("d5", 2), ("c5", 1), ("b4", 1),
              ("a4", 2), ("e4", 1), ("g4", 1), ("a4", 4)]
    bass = _bars([("a2", 4), ("f2", 4), ("d2", 4), ("e2", 4)], 1)
    return mix(voice(melody, 0.5, 6000.0, 0.3), voice(bass, 0.5, 5000.0, 0.1))


def selection_tune():
    """Brighter, in C major, a little quicker."""
    melody = [("c5", 1), ("e5", 1), ("g5", 1), ("e5", 1), ("f5", 1), ("a5", 1), ("g5", 2),
              ("e5", 1), ("d5", 1), ("c5", 1), ("d5", 1), ("e5", 2), ("c5", 2)]
    bass = _bars([("c3", 2), ("g2", 2)], 4)
    return mix(voice(melody, 0.4, 5500.0, 0.4), voice(bass, 0.4, 4500.0, 0.1))


def field_tune():
    """A walking tune in D major with a steady bass."""
    melody = [("d5", 1), ("f#5", 1), ("a5", 2), ("g5", 1), ("f#5", 1), ("e5", 2),
              ("d5", 1), ("e5", 1), ("f#5", 1), ("d5", 1), ("e5", 2), ("a4", 2),
              ("b4", 1), ("c#5", 1), ("d5", 2), ("r", 2)]
    bass = _bars([("d3", 1), ("a2", 1)], 4) + _bars([("g2", 1), ("d3", 1)], 2) + _bars([("a2", 1), ("e3", 1)], 2) \
        + _bars([("d3", 1), ("a2", 1)], 4)
    return mix(voice(melody, 0.35, 5500.0, 0.35), voice(bass, 0.35, 5000.0, 0.15))


def _lame():
    try:
        lame = ctypes.CDLL(LAME_LIBRARY)
    except OSError as error:
        raise SystemExit("music_data: the MPEG encoder %s is missing (Debian package libmp3lame0, "
                         "scripts/install-deps.sh installs it): %s" % (LAME_LIBRARY, error)) from None
    lame.lame_init.restype = ctypes.c_void_p
    for name in ("lame_set_in_samplerate", "lame_set_out_samplerate", "lame_set_num_channels", "lame_set_brate",
                 "lame_set_mode", "lame_set_quality", "lame_set_bWriteVbrTag"):
        getattr(lame, name).argtypes = [ctypes.c_void_p, ctypes.c_int]
    lame.lame_init_params.argtypes = [ctypes.c_void_p]
    lame.lame_encode_buffer.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_void_p, ctypes.c_int,
                                        ctypes.c_char_p, ctypes.c_int]
    lame.lame_encode_flush.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lame.lame_close.argtypes = [ctypes.c_void_p]
    return lame


def mp3(samples):
    """Mono 16-bit samples at RATE as an MPEG layer III file at BITRATE kbit/s."""
    lame = _lame()
    encoder = lame.lame_init()
    if not encoder:
        raise SystemExit("music_data: the MPEG encoder did not start")
    try:
        lame.lame_set_in_samplerate(encoder, RATE)
        lame.lame_set_out_samplerate(encoder, RATE)
        lame.lame_set_num_channels(encoder, 1)
        lame.lame_set_mode(encoder, MONO)
        lame.lame_set_brate(encoder, BITRATE)
        lame.lame_set_quality(encoder, 5)
        # A constant rate without the leading information frame: every frame is sound.
        lame.lame_set_bWriteVbrTag(encoder, 0)
        if lame.lame_init_params(encoder) < 0:
            raise SystemExit("music_data: the MPEG encoder refused its settings")
        # The library's own bound on the output: 1.25 times the samples and 7200 bytes.
        size = len(samples) * 5 // 4 + 7200
        out = ctypes.create_string_buffer(size)
        buffer = (ctypes.c_short * len(samples)).from_buffer(samples)
        written = lame.lame_encode_buffer(encoder, buffer, buffer, len(samples), out, size)
        if written < 0:
            raise SystemExit("music_data: the MPEG encoder failed (%d)" % written)
        data = out.raw[:written]
        tail = ctypes.create_string_buffer(7200)
        flushed = lame.lame_encode_flush(encoder, tail, 7200)
        if flushed < 0:
            raise SystemExit("music_data: the MPEG encoder failed at the end (%d)" % flushed)
        return data + tail.raw[:flushed]
    finally:
        lame.lame_close(encoder)


# The names the phases play (the music information module's login, creation and selection
# music and its field music, which the game plays when the server names none).
TUNES = {
    "Data/BGM/login_window.mp3": login_tune,
    "Data/BGM/characterselect.mp3": selection_tune,
    "Data/BGM/V2BG.mp3": field_tune,
}


def files():
    return {name: mp3(tune()) for name, tune in TUNES.items()}
