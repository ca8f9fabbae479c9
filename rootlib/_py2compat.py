"""Python 2 behaviour the scripts rely on, in Python 3 form. Window modules import these
helpers from here and never copy them.

- div: integer division as Python 2 did it.
- round_half_away: rounding half away from zero.
- py2_str: str() of a value as Python 2 wrote it (floats to 12 digits).
- py2_int: int() of a text as Python 2 read a byte string (ASCII digits, no digit groups).
- codec_name, text_bytes, byte_length, cut_bytes, bytes_from: the engine's code page; texts
  counted and cut in its bytes.
- lower_ascii: str.lower of a byte string (ASCII letters only).
- safe_file_name: a file name under the client folder, or None.
- path_inside: the real path of a name under a folder, links followed, or None when it leaves it.
- client_folder_path: the local path of a developer-tool path ("D:\\...") inside the client folder.
- text_lines: the lines of a locale text file.
- is_web_address: an address the web layer may open.
- is_host_name, setting: deployment settings (server host, addresses) from the environment.
- load_plain, loads_plain, dump_plain: pickles of plain data only.
- compare, sort_key: mixed-type ordering where Python 2 compared None < 0.
- start_program: another program started directly (no shell), not waited for.
"""
import codecs
import io
import math
import os
import unicodedata

# decimal, pickle and urllib.parse are imported where they are first needed: every start runs
# this module, and most runs reach those helpers late, if at all.

import app

# ---------------------------------------------------------------------------------------------
# Numbers


def div(a, b):
    """a / b as Python 2 computed it: floor division for two integers, true division when
    either operand is a float. Division by zero raises ZeroDivisionError."""
    if isinstance(a, int) and isinstance(b, int):
        return a // b
    return a / b


def round_half_away(value, ndigits=None):
    """Rounds half away from zero, as Python 2's round did (2.5 -> 3, -2.5 -> -3), on the
    exact binary value (2.675 lies a little below 2.675 and gives 2.67). Without ndigits the
    result is an int, as positions and sizes need; with ndigits it is a float, as Python 2
    gave (round(1250, -2) is 1300.0)."""
    if not isinstance(value, (int, float)):
        raise TypeError("round_half_away() needs an int or a float, not %s" % type(value).__name__)
    if ndigits is None:
        if isinstance(value, int):
            return int(value)
        if not math.isfinite(value):
            return int(value)  # raises as Python 3's round does
        return int(_round_float(value, 0))
    if isinstance(value, int):
        return float(_round_int(value, ndigits))
    # Past these a double has no digit left to round (Python 2's own bounds).
    if not math.isfinite(value) or ndigits > _NDIGITS_MAX:
        return value
    if ndigits < _NDIGITS_MIN:
        return 0.0 * value
    return float(_round_float(value, ndigits))


_NDIGITS_MAX = 323
_NDIGITS_MIN = -308
_decimal_context = None


def _round_float(value, ndigits):
    global _decimal_context
    import decimal

    if _decimal_context is None:
        # Enough digits for any double at any ndigits within the bounds above.
        _decimal_context = decimal.Context(prec=1000)
    step = decimal.Decimal(1).scaleb(-ndigits)
    return decimal.Decimal(value).quantize(step, rounding=decimal.ROUND_HALF_UP, context=_decimal_context)


def _round_int(value, ndigits):
    if ndigits >= 0:
        return value
    if -ndigits > value.bit_length() * 0.30103 + 1:
        return 0
    step = 10 ** -ndigits
    magnitude = (abs(value) + step // 2) // step * step
    return magnitude if value >= 0 else -magnitude


def py2_str(value):
    """str(value) as Python 2 wrote it: a float to 12 significant digits, with ".0" when it
    shows no fraction (0.1 + 0.2 -> "0.3", 1e16 -> "1e+16", 2.0 -> "2.0"); any other value as
    str writes it."""
    if not isinstance(value, float):
        return str(value)
    text = "%.12g" % value
    if all(char in "-0123456789" for char in text):
        text += ".0"
    return text


# The white space C's isspace knew, which Python 2's int skipped around a number; Python 3's also
# skips other scripts' spaces and the separators 0x1C to 0x1F.
_PY2_SPACE = " \t\n\v\f\r"
_PY2_DIGITS = "0123456789abcdefghijklmnopqrstuvwxyz"
_PY2_PREFIXES = {2: "0b", 8: "0o", 16: "0x"}


def py2_int(value, base=None):
    """int(value, base) as Python 2 read a byte string: ASCII digits of the base (10 unless
    given) with an optional sign, white space around them and between the sign and the digits,
    and the base's "0x", "0o" or "0b" prefix for bases 16, 8 and 2. Python 3 would also read
    digit groups ("1_000") and other scripts' digits; neither makes a number here. A text that
    holds none raises ValueError as int does; a value that is no text goes to int as it is."""
    if isinstance(value, (bytes, bytearray)):
        value = bytes(value).decode("latin-1")
    if not isinstance(value, str):
        return int(value) if base is None else int(value, base)
    radix = 10 if base is None else base
    if not isinstance(radix, int) or not 2 <= radix <= 36:
        raise ValueError("int() base must be >= 2 and <= 36")
    digits = value.strip(_PY2_SPACE)
    sign = ""
    if digits[:1] in ("+", "-"):
        sign = digits[0]
        digits = digits[1:].lstrip(_PY2_SPACE)
    prefix = _PY2_PREFIXES.get(radix)
    if prefix and digits[:2].lower() == prefix:
        digits = digits[2:]
    allowed = _PY2_DIGITS[:radix]
    if not digits or not digits.isascii() or any(char.lower() not in allowed for char in digits):
        raise ValueError("invalid literal for int() with base %d: %r" % (radix, value))
    return int(sign + digits, radix)


# ---------------------------------------------------------------------------------------------
# Text in code-page bytes

_UTF8_CODE_PAGE = 65001


def _engine_escapes(error):
    """Encodes the engine's byte escapes (a byte the code page could not decode arrives as the
    lone surrogate U+DC00 + byte) back into their bytes, and any other character the code page
    cannot hold as '?', as the engine's own conversion does."""
    if not isinstance(error, UnicodeEncodeError):
        raise error
    out = bytearray()
    for char in error.object[error.start:error.end]:
        code = ord(char)
        out.append(code - 0xDC00 if 0xDC00 <= code <= 0xDCFF else ord("?"))
    return bytes(out), error.end


codecs.register_error("_py2compat.engine", _engine_escapes)


def _codec(code_page):
    if code_page is None:
        code_page = app.GetDefaultCodePage()
    if code_page != _UTF8_CODE_PAGE:
        try:
            return codecs.lookup("cp%d" % code_page).name
        except LookupError:
            pass
    # A code page the engine cannot convert with reads as UTF-8 there too.
    return "utf-8"


def codec_name(code_page=None):
    """The codec of the code page (the engine's own by default) that the engine's texts,
    script data files and packed texts are decoded and encoded with."""
    return _codec(code_page)


def text_bytes(text, code_page=None):
    """The text as the engine holds it: bytes in the code page (the engine's own by default).
    Bytes are returned as they are."""
    if isinstance(text, (bytes, bytearray)):
        return bytes(text)
    return text.encode(_codec(code_page), "_py2compat.engine")


def byte_length(text, code_page=None):
    """The length of the text in code-page bytes, as the engine's limits count it."""
    return len(text_bytes(text, code_page))


def cut_bytes(text, limit, code_page=None):
    """The longest start of the text that takes at most limit code-page bytes, never cutting a
    character in two. A str gives a str, bytes give bytes (cut at the byte limit)."""
    limit = max(int(limit), 0)
    if isinstance(text, (bytes, bytearray)):
        return bytes(text[:limit])
    codec = _codec(code_page)
    used = 0
    for index, char in enumerate(text):
        used += len(char.encode(codec, "_py2compat.engine"))
        if used > limit:
            return text[:index]
    return text


def bytes_from(text, start, code_page=None):
    """The text from code-page byte position start to its end, as a slice of the byte string
    was. A character the position cuts in two keeps its remaining bytes as the engine's byte
    escapes, so the engine gets the very bytes back. A str gives a str, bytes give bytes."""
    start = max(int(start), 0)
    if isinstance(text, (bytes, bytearray)):
        return bytes(text[start:])
    return text_bytes(text, code_page)[start:].decode(_codec(code_page), "surrogateescape")


def lower_ascii(text):
    """The text lower-cased as str.lower did a byte string: only the letters A to Z change, so
    a text still matches what the engine lower-cases byte by byte."""
    return "".join(chr(ord(char) + 32) if "A" <= char <= "Z" else char for char in text)


# ---------------------------------------------------------------------------------------------
# Locale text files


def text_lines(text):
    """The lines of a text, each with its line feed (the last may lack one); a carriage
    return stays part of its line."""
    lines = []
    start = 0
    while start < len(text):
        end = text.find("\n", start)
        end = len(text) if end < 0 else end + 1
        lines.append(text[start:end])
        start = end
    return lines


# ---------------------------------------------------------------------------------------------
# Names and addresses from outside


def safe_file_name(name):
    """The name with "/" separators when it is a plain relative name under the client folder
    (not empty, not absolute, no drive letter, no ".." step, no NUL); None otherwise.
    Both "/" and "\\" separate folders."""
    if not isinstance(name, str) or not name or "\0" in name:
        return None
    if name[0] in "/\\" or name[1:2] == ":":
        return None
    steps = name.replace("\\", "/").split("/")
    if ".." in steps:
        return None
    return "/".join(steps)


def client_folder_path(name, root=None):
    """The local path of a folder or file named the way the developer tools name them ("D:\\Quor
    Vuva\\effect\\", "D:/", or relative): the drive "D:" stands for the client folder (root, the
    working folder by default). Each step matches a name on disk regardless of case. None when
    the name leaves the client folder: another drive, an absolute path, a ".." step, a NUL, or a
    link that leads out of it."""
    if not isinstance(name, str) or "\0" in name:
        return None
    if name[1:2] == ":":
        if name[0] not in "dD":
            return None
        name = name[2:]
    elif name[:1] in ("/", "\\"):
        return None
    steps = [step for step in name.replace("\\", "/").split("/") if step]
    if ".." in steps:
        return None
    root = os.path.realpath(root if root is not None else os.getcwd())
    path = root
    for step in steps:
        path = os.path.join(path, _disk_name(path, step))
    if path_inside(root, path) is None:
        return None
    return path


def path_inside(folder, name):
    """The real path of name taken from folder, links followed, when it lies inside the real
    folder (the folder itself included); None when it leads out of it."""
    root = os.path.realpath(folder)
    path = os.path.realpath(os.path.join(root, name))
    if os.path.commonpath([path, root]) != root:
        return None
    return path


def _disk_name(folder, step):
    """The entry of the folder that is named step, in any case; step itself when none is."""
    if os.path.lexists(os.path.join(folder, step)):
        return step
    try:
        names = os.listdir(folder)
    except OSError:
        return step
    folded = step.casefold()
    return next((entry for entry in sorted(names) if entry.casefold() == folded), step)


MAX_WEB_ADDRESS_BYTES = 2048


def is_web_address(address):
    """True for an http or https address with a host (and a valid port, if any), at most 2 KB
    in UTF-8, without spaces or control characters."""
    if not isinstance(address, str) or len(address.encode("utf-8", "surrogatepass")) > MAX_WEB_ADDRESS_BYTES:
        return False
    if any(char.isspace() or unicodedata.category(char) == "Cc" for char in address):
        return False
    import urllib.parse

    try:
        parts = urllib.parse.urlsplit(address)
        host = parts.hostname
        parts.port
    except ValueError:
        return False
    return parts.scheme in ("http", "https") and bool(host)


MAX_HOST_NAME_LENGTH = 253


def _is_dotted_address(text):
    parts = text.split(".")
    return len(parts) == 4 and all(part.isdigit() and part.isascii() and len(part) <= 3 and int(part) <= 255
                                   for part in parts)


def is_host_name(text):
    """True for a dotted IPv4 address or a host name the resolver may be given: labels of
    ASCII letters, digits and "-" (1 to 63 characters, not beginning or ending with "-"),
    joined by dots, at most 253 characters."""
    if not isinstance(text, str) or not text or len(text) > MAX_HOST_NAME_LENGTH or not text.isascii():
        return False
    if _is_dotted_address(text):
        return True
    labels = text.split(".")
    if labels[-1].isdigit():
        return False  # a number that is no dotted address
    return all(0 < len(label) <= 63 and not label.startswith("-") and not label.endswith("-")
               and all(char.isalnum() or char == "-" for char in label) for label in labels)


def setting(variable, default, accept):
    """A deployment setting: the environment variable's value when accept(value) holds, the
    default when the variable is not set; a refused value logs one line and gives the default."""
    value = os.environ.get(variable)
    if value is None:
        return default
    if accept(value):
        return value
    import dbg
    dbg.TraceError("setting %s: the value is refused (%s); the default is used" % (variable, accept.__name__))
    return default


# ---------------------------------------------------------------------------------------------
# Pickles of plain data


_plain_unpickler = None


def _plain_unpickler_class():
    global _plain_unpickler
    import pickle

    if _plain_unpickler is None:

        def refused(unpickler):
            raise pickle.UnpicklingError("a saved file may hold plain data only, not bytes or buffers")

        # The runtime's unpickler written in Python, whose memo is a dictionary: the compiled one
        # keeps its memo as an array as long as the largest index a pickle names, so a few
        # damaged bytes naming index four billion would make it allocate and clear tens of
        # gigabytes. Bytes, byte arrays and buffers are no plain data, yet they are built
        # without a class (a byte array as long as the pickle declares, before it is read).
        class _PlainUnpickler(pickle._Unpickler):
            """Loads dict, list, tuple, str, int, float, bool and None; a pickle that names any
            class or function, or holds bytes, is refused."""

            dispatch = dict(pickle._Unpickler.dispatch)
            for _opcode in (pickle.BINBYTES, pickle.SHORT_BINBYTES, pickle.BINBYTES8, pickle.BYTEARRAY8,
                            pickle.NEXT_BUFFER, pickle.READONLY_BUFFER):
                dispatch[_opcode[0]] = refused
            del _opcode

            def find_class(self, module, name):
                raise pickle.UnpicklingError("a saved file may hold plain data only, not %s.%s" % (module, name))

        _plain_unpickler = _PlainUnpickler
    return _plain_unpickler


def _unpickler(file, code_page):
    # Texts a Python 2 client saved are code-page bytes; they load as str, their undecodable
    # bytes kept as escapes.
    return _plain_unpickler_class()(file, encoding=_codec(code_page), errors="surrogateescape")


def load_plain(file, code_page=None):
    """Loads plain data from a binary file; raises pickle.UnpicklingError for anything else
    (and the errors a damaged pickle raises: EOFError, ValueError ...)."""
    return loads_plain(file.read(), code_page)


def loads_plain(data, code_page=None):
    """load_plain from bytes."""
    # Read from memory: a length a damaged pickle declares never reads more than it holds.
    return _unpickler(io.BytesIO(data), code_page).load()


def dump_plain(value, file):
    """Writes the value as the old runtime's cPickle did by default: protocol 0."""
    import pickle

    pickle.dump(value, file, protocol=0)


# ---------------------------------------------------------------------------------------------
# Mixed-type ordering


def sort_key(value):
    """A key that orders values as Python 2 did across types: None before everything, numbers
    (bool, int, float) before other values, other types by their type name; tuples and lists
    compare item by item under the same rule. Values of one other type compare as they do."""
    if value is None:
        return (0,)
    if isinstance(value, (bool, int, float)):
        return (1, value)
    if isinstance(value, (tuple, list)):
        return (2, type(value).__name__, tuple(sort_key(item) for item in value))
    return (2, type(value).__name__, value)


def compare(a, b):
    """Python 2's cmp(a, b) under the ordering of sort_key: -1, 0 or 1."""
    key_a, key_b = sort_key(a), sort_key(b)
    return (key_a > key_b) - (key_a < key_b)


# Audio files the client's sound layer plays: a music name from the server, a script or a
# folder listing must be one of these, as a bare name.
MUSIC_EXTENSIONS = (".mp3", ".wav", ".ogg")


def is_music_file_name(name):
    """True for a bare music file name: a name with an audio extension and something before it,
    no folder separator, no drive letter, no ".." and no control character."""
    if not isinstance(name, str) or not name:
        return False
    if "/" in name or "\\" in name or ":" in name or ".." in name:
        return False
    if any(ord(char) < 32 or ord(char) == 127 for char in name):
        return False
    lower = name.lower()
    return any(lower.endswith(extension) and len(lower) > len(extension) for extension in MUSIC_EXTENSIONS)


def replace_file(path, text, temporary, permissions=0o666, encoding="utf-8"):
    """Writes text to the file temporary beside path, flushed to the disk, then renames it over
    path: a failure half-way (a full disk, a crash) leaves the old file whole and no temporary
    file behind. The temporary file is made anew (a link in its place is never followed) with
    the permissions given, less the umask."""
    if os.path.lexists(temporary):
        os.remove(temporary)  # left by a write that did not finish
    descriptor = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW, permissions)
    try:
        with os.fdopen(descriptor, "w", encoding=encoding) as stream:
            stream.write(text)
            stream.flush()
            os.fsync(stream.fileno())
        os.replace(temporary, path)
    except BaseException:
        if os.path.lexists(temporary) and not os.path.isdir(temporary):
            os.remove(temporary)
        raise


def start_program(path, argv=None):
    """Starts the program file path as a process of its own with the argument list argv (its
    name first; [path] when None), in the client's working folder and environment. It runs
    directly, never through a shell (nothing in a name or an argument is read as a command),
    and the client does not wait for it. Returns its process id; an OSError says why it could
    not start."""
    return os.posix_spawn(path, [path] if argv is None else list(argv), dict(os.environ))
