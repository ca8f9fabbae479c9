"""The interface's sounds, generated: the click of a button, the tick of a key, the chime of a
login that went through. Short 16-bit mono wave files, as the sound player reads them."""
import io
import math
import struct
import wave

RATE = 22050


def wave_file(samples, rate=RATE):
    stream = io.BytesIO()
    with wave.open(stream, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(rate)
        out.writeframes(b"".join(struct.pack("<h", max(-32767, min(32767, int(v)))) for v in samples))
    return stream.getvalue()


def tone(notes, rate=RATE, volume=9000.0):
    """Notes one after the other: (frequency in hertz, seconds), each fading out; frequency 0
    is a rest."""
    samples = []
    for frequency, seconds in notes:
        count = int(rate * seconds)
        for n in range(count):
            fade = (1.0 - n / count) ** 2
            samples.append(volume * fade * math.sin(2 * math.pi * frequency * n / rate) if frequency else 0.0)
    return samples


def click():
    return wave_file(tone([(1800, 0.03)]))


def key():
    return wave_file(tone([(2600, 0.015)], volume=5000.0))


def login_chime():
    return wave_file(tone([(660, 0.12), (880, 0.12), (1320, 0.25)]))


def files():
    return {"sound/ui/click.wav": click(), "sound/ui/type.wav": key(), "sound/ui/loginok.wav": login_chime()}
