"""The world TV: a broadcast shown on a screen standing in the game world, its remote control
window and the catalog of the broadcasts the shown page links to. The engine's TV view does the
showing; this module keeps the TV's state, reads the channel list and polls the view."""
import io
import json
import re

import app
import background
import chat
import chr
import dbg
import player
import wndMgr

import _py2compat
import localeInfo
import ui

# Map name, then the anchor point on that map beside which the screen stands.
FIXED_TV = ("varek2_map_c1", 28900.0, 75500.0)

_VIDEO_ID = re.compile(r"\A[A-Za-z0-9_-]{11}\Z")


def _is_video_id(value):
    return isinstance(value, str) and _VIDEO_ID.match(value) is not None


# The fallback channel's video is a setting of the build.
_DEFAULT_VIDEO = _py2compat.setting("CLIENT_WORLD_TV_DEFAULT_VIDEO", "sorelTVdemo", _is_video_id)

_opened = False
_panel = None
_origin = None
_yaw = 0.0
_tilt = 15.0
_volume = 0.8
_muted = False
_assets_loaded = False


def _read_install_file(name, limit):
    """The bytes of a file of the client folder, or None (with a log line) when it is missing,
    unreadable, outside the folder or larger than the limit."""
    path = _py2compat.client_folder_path(name)
    if path is None:
        dbg.TraceError("world tv: %s lies outside the client folder" % name)
        return None
    try:
        with io.open(path, "rb") as file:
            data = file.read(limit + 1)
    except OSError:
        return None
    if len(data) > limit:
        dbg.TraceError("world tv: %s is larger than %d bytes and is not read" % (name, limit))
        return None
    return data


def fixed_origin():
    try:
        mapName, x, y = FIXED_TV
        if background.GetCurrentMapName() != mapName:
            return None
        # The screen stands 1200 units along y from the anchor, at the anchor's ground height.
        return (x, y + 1200.0, background.GetHeight(x, y))
    except Exception:
        return None


def _fallback_channels():
    return [{"name": "Kanal 1", "video": _DEFAULT_VIDEO}]


def channels():
    # The channel list is the install's own file: read from the client folder only, and never
    # more than 64 KiB of it.
    data = _read_install_file("sorel_tv_channels.txt", 64 * 1024)
    if data is None:
        return _fallback_channels()
    try:
        value = json.loads(data.decode("utf-8"))
    except (ValueError, RecursionError):
        return _fallback_channels()
    if not isinstance(value, list):
        return []
    return [entry for entry in value[:40] if isinstance(entry, dict)]


def close():
    global _opened
    if hasattr(app, "CloseWorldTV"):
        app.CloseWorldTV()
    _opened = False
    if _panel is None:
        return
    _panel.Hide()
    if _panel.catalog is not None:
        _panel.catalog.Hide()


def load_assets():
    global _assets_loaded
    if _assets_loaded or not hasattr(app, "SetWorldTVAsset"):
        return
    _assets_loaded = True
    # The page scripts, from the client folder only and never larger than the engine accepts.
    for fileName, assetName, limit in (("sorel_hls_js.txt", "sorel_hls.js", 1048576),
                                       ("sorel_radio_card_js.txt", "sorel_radio_card.js", 524288)):
        try:
            data = _read_install_file(fileName, limit)
            if data:
                app.SetWorldTVAsset(assetName, data)
        except Exception as error:
            dbg.TraceError("world tv: %s was not handed over: %s" % (fileName, error))


def _formatted(key, default, *values):
    """The locale text formatted with the values; a locale text whose placeholders do not fit
    them is logged and the default is used."""
    text = localeInfo.S105(key, default)
    try:
        return text % values
    except (TypeError, ValueError):
        dbg.TraceError("world tv: the locale text %s does not fit its values" % key)
        return default % values


def _info(key, default):
    chat.AppendChat(chat.CHAT_TYPE_INFO, localeInfo.S105(key, default))


def _is_source(text):
    # Only plain ASCII can reach the engine as a source; anything else is a channel not set up.
    if not isinstance(text, str) or not text.isascii():
        return False
    return _VIDEO_ID.match(text) is not None or text.startswith("https://")


def play(source):
    global _origin, _opened
    text = source or ""
    if not _is_source(text):
        _info("S105_TV_KANAL_AYARSIZ", "Bu kanal henuz ayarlanmadi.")
        return
    if not hasattr(app, "SetWorldTVControls"):
        _info("S105_TV_DESTEK_YOK", "SOREL2 TV: bu client TV destegini icermiyor.")
        return
    if _origin is None:
        _origin = fixed_origin()
    if _origin is None:
        x, y, z = chr.GetPixelPosition(player.GetMainCharacterIndex())
        _origin = (x, y + 1200.0, z)
    load_assets()
    x, y, z = _origin
    _opened = bool(app.OpenWorldTV(text, x, y, z, _yaw))
    controls()


def controls():
    if not _opened:
        return
    app.SetWorldTVControls(_yaw, _tilt, 0.0 if _muted else _volume)


# The six Turkish letters and their code page 1254 bytes.
_CP1254_LETTERS = {0x011E: 0xD0, 0x0130: 0xDD, 0x015E: 0xDE, 0x011F: 0xF0, 0x0131: 0xFD, 0x015F: 0xFE}


def _code_page_1254(text):
    return bytes(_CP1254_LETTERS.get(ord(char), ord(char) if ord(char) < 0x100 else 0x3F) for char in text)


def display_text(value):
    """The value as a code page 1254 text, held in the client's code page as every script
    text is: the Turkish letters keep their 1254 bytes, other characters beyond Latin-1 become
    "?"."""
    if isinstance(value, bytes):
        return value.decode(_py2compat.codec_name(), "surrogateescape")
    if not isinstance(value, str):
        return _py2compat.py2_str(value)
    return _code_page_1254(value).decode(_py2compat.codec_name(), "surrogateescape")


def _turkish_default(key, text):
    """The locale text of the key, or the Turkish default converted for the client's code page
    the way the locale converts its own 1254 texts: on the 1254 bytes."""
    converted = localeInfo.HarfDuzelt(_code_page_1254(text))
    return localeInfo.S105(key, converted.decode(_py2compat.codec_name(), "surrogateescape"))


WAIT_TEXT = _turkish_default("S105_TV_BEKLEYIN", "L\u00fctfen bekleyin...")
FAIL_TEXT = _turkish_default("S105_TV_ACILAMADI", "Yay\u0131n \u015fu an a\u00e7\u0131lamad\u0131.")
MAX_CHANNELS = 8


def play_channel(channel):
    source = channel.get("video") or channel.get("url") or ""
    source = source if isinstance(source, str) else _py2compat.py2_str(source)
    if not source:
        if _panel is not None:
            _panel.status.SetText(localeInfo.S105("S105_TV_YAYIN_BEKLENIYOR", "Yayin bekleniyor."))
        return
    play(source)
    if _panel is None:
        return
    _panel.channel_name = display_text(channel.get("name", "Yayin"))[:24]
    _panel.status.SetText(WAIT_TEXT if _opened else FAIL_TEXT)


def _category_text(category):
    upper = category.upper()
    if category == "Muzik":
        return _turkish_default("S105_TV_KAT_" + upper, "M\u00dcZ\u0130K")
    return localeInfo.S105("S105_TV_KAT_" + upper, upper)


class Remote(ui.Window):
    """The hand-held remote: channel keys of one category, the category keys, the status line
    and the picture, sound and screen keys. Every effect goes through the module's state and
    functions."""

    def __init__(self):
        ui.Window.__init__(self)
        self.SetSize(176, 520)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetPosition(30, max(_py2compat.div(wndMgr.GetScreenHeight() - 520, 2), 0))
        self.parts = []
        self.last = 0
        self.category = "Spor"
        self.index = 0
        self.page = 0
        self.channel_name = ""
        self.catalog = None

        self.body = ui.ImageBox()
        self.body.SetParent(self)
        self.body.AddFlag("not_pick")
        self.body.LoadImage("sorel_remote_body.tga")
        self.body.SetPosition(0, 0)
        self.body.Show()
        self.parts.append(self.body)

        self.button(39, 49, 42, 34, "OFF", close, "red")
        hide = self.button(139, 49, 42, 34, _turkish_default("S105_TV_GIZLE", "G\u0130ZLE"),
                           ui.__mem_func__(self.Hide))
        hide.SetTextColor(4287355117)
        self.chan_buttons = []
        for i in range(MAX_CHANNELS):
            self.chan_buttons.append(self.button(35 + 78 * (i % 2), 102 + 35 * (i // 2), 72, 29, "",
                                                 self.__event(self.choose, i), "category"))
        self.status = self.label(110, 251, localeInfo.S105("S105_TV_YAYIN_SECIN", "Bir yayin secin."))
        keys = (
            (35, 282, 44, 33, "S105_TV_SES_ARTI", "SES +", self.__event(self.volume, 0.1)),
            (83, 282, 54, 33, "S105_TV_SESSIZ", "SESSIZ", self.__event(self.mute)),
            (141, 282, 44, 33, "S105_TV_SES_EKSI", "SES -", self.__event(self.volume, -0.1)),
            (86, 342, 48, 30, "S105_TV_YUKARI", "YUKARI", self.__event(self.tilt, 3)),
            (40, 380, 44, 34, None, "<", self.__event(self.rotate, -5)),
            (88, 380, 44, 34, "S105_TV_IZLE", "IZLE", self.__event(self.watch)),
            (136, 380, 44, 34, None, ">", self.__event(self.rotate, 5)),
            (86, 422, 48, 30, "S105_TV_ASAGI", "ASAGI", self.__event(self.tilt, -3)),
        )
        for x, y, width, height, key, default, event in keys:
            self.button(x, y, width, height, localeInfo.S105(key, default) if key else default, event)
        for category, x, y in (("Spor", 35, 478), ("Haber", 113, 478), ("Ulusal", 35, 513), ("Muzik", 113, 513)):
            self.button(x, y, 72, 29, _category_text(category), self.__event(self.select_category, category),
                        "category")
        self.list_button = self.button(74, 552, 72, 29, localeInfo.S105("S105_TV_LISTE", "LISTE"),
                                       self.__event(self.show_catalog), "category")
        self.select_category("Spor")
        self.refresh()

    def __event(self, method, *args):
        # The keys must not keep the remote alive.
        bound = ui.__mem_func__(method)
        return lambda: bound(*args)

    @staticmethod
    def _scaled(x, y):
        # The keys are laid out in design units, 0.8 pixels each.
        return int(x * 0.8), int(y * 0.8)

    def button(self, x, y, width, height, text, event, style="key"):
        key = ui.Button()
        key.SetParent(self)
        key.SetPosition(*self._scaled(x, y))
        stem = "sorel_remote_%s_%dx%d_" % (style, width, height)
        key.SetUpVisual(stem + "0.tga")
        key.SetOverVisual(stem + "1.tga")
        key.SetDownVisual(stem + "2.tga")
        key.SetText(text)
        key.SetEvent(event)
        key.Show()
        self.parts.append(key)
        return key

    def label(self, x, y, text):
        line = ui.TextLine()
        line.SetParent(self)
        line.SetPosition(*self._scaled(x, y))
        line.SetHorizontalAlignCenter()
        line.AddFlag("not_pick")
        line.SetText(text)
        line.Show()
        self.parts.append(line)
        return line

    def all_rows(self):
        return [row for row in channels() if row.get("category", "Spor") == self.category]

    def rows(self):
        start = self.page * MAX_CHANNELS
        return self.all_rows()[start:start + MAX_CHANNELS]

    def select_category(self, category):
        self.category = category
        self.index = 0
        self.page = 0
        self.refresh_buttons()

    def refresh_buttons(self):
        if len(self.all_rows()) > MAX_CHANNELS:
            self.list_button.SetText(_formatted("S105_TV_SAYFA_BUYUK", "SAYFA %d", self.page + 1))
        else:
            self.list_button.SetText(localeInfo.S105("S105_TV_LISTE", "LISTE"))
        rows = self.rows()
        if rows:
            self.status.SetText(display_text(rows[0].get("name", "Kanal"))[:27])
        else:
            self.status.SetText(localeInfo.S105("S105_TV_YAYIN_EKLENMEDI", "Yayin eklenmedi."))
        for i, key in enumerate(self.chan_buttons):
            if i >= len(rows):
                key.Hide()
                continue
            label = rows[i].get("kisa") or rows[i].get("name", "Kanal")
            key.SetText(display_text(label)[:14])
            key.Show()

    def choose(self, index):
        rows = self.rows()
        if index >= len(rows):
            self.status.SetText(localeInfo.S105("S105_TV_TUS_KANAL_YOK", "Bu tus icin kanal yok."))
            return
        self.index = index
        play_channel(rows[index])

    def step(self, delta):
        count = len(self.rows())
        if count == 0:
            return
        self.choose((self.index + delta) % count)

    def watch(self):
        self.choose(self.index)

    def show_catalog(self):
        count = len(self.all_rows())
        if count > MAX_CHANNELS:
            pages = max(_py2compat.div(count + MAX_CHANNELS - 1, MAX_CHANNELS), 1)
            self.page = (self.page + 1) % pages
            self.index = 0
            self.refresh_buttons()
            return
        if not hasattr(app, "GetWorldTVLinks"):
            return
        if self.catalog is None:
            self.catalog = Catalog(self)
        self.catalog.page = 0
        self.catalog.reload()
        self.catalog.Show()
        self.catalog.SetTop()

    def volume(self, delta):
        global _volume
        _volume = _py2compat.round_half_away(max(min(_volume + delta, 1), 0), 2)
        self.refresh()

    def mute(self):
        global _muted
        _muted = not _muted
        self.refresh()

    def tilt(self, delta):
        global _tilt
        _tilt = max(min(_tilt + delta, 45), -30)
        self.refresh()

    def rotate(self, delta):
        global _yaw
        _yaw = (_yaw + delta) % 360
        self.refresh()

    def refresh(self):
        controls()

    def OnPressEscapeKey(self):
        self.Hide()
        return True


class Catalog(ui.BoardWithTitleBar):
    """The broadcasts the shown page links to, twelve to a page; choosing one opens it on the
    TV and tells the remote to wait for it."""

    def __init__(self, remote):
        ui.BoardWithTitleBar.__init__(self)
        self.remote = remote
        self.page = 0
        self.items = []
        self.parts = []
        self.SetSize(390, 440)
        self.SetTitleName(localeInfo.S105("S105_TV_LISTE_BASLIK", "SOREL2 - Yayin listesi"))
        self.AddFlag("movable")
        self.AddFlag("float")
        self.SetPosition(220, 90)
        self.SetCloseEvent(ui.__mem_func__(self.Hide))

        self.buttons = []
        # Twelve entry keys make a page.
        for i in range(12):
            key = ui.Button()
            key.SetParent(self)
            key.SetPosition(16, 42 + 27 * i)
            key.SetUpVisual("sorel_catalog_%d.tga" % 0)
            key.SetOverVisual("sorel_catalog_%d.tga" % 1)
            key.SetDownVisual("sorel_catalog_%d.tga" % 2)
            key.SetEvent(self.__event(self.choose, i))
            self.buttons.append(key)

        navigation = ((20, "<", self.__event(self.turn, -1)),
                      (150, localeInfo.S105("S105_TV_YENILE", "Yenile"), self.__event(self.reload)),
                      (280, ">", self.__event(self.turn, 1)))
        for x, text, event in navigation:
            key = ui.Button()
            key.SetParent(self)
            key.SetPosition(x, 380)
            key.SetUpVisual("d:/quor vuva/ui/public/large_button_01.sub")
            key.SetOverVisual("d:/quor vuva/ui/public/large_button_02.sub")
            key.SetDownVisual("d:/quor vuva/ui/public/large_button_03.sub")
            key.SetText(text)
            key.SetEvent(event)
            key.Show()
            self.parts.append(key)

        self.info = ui.TextLine()
        self.info.SetParent(self)
        self.info.SetPosition(18, 413)
        self.info.Show()

    def __event(self, method, *args):
        bound = ui.__mem_func__(method)
        return lambda: bound(*args)

    def _links(self):
        try:
            links = json.loads(app.GetWorldTVLinks() or "[]")
        except (TypeError, ValueError, RecursionError):
            return []
        # The engine gives a list of names; anything else counts as no list yet.
        return links if isinstance(links, list) else []

    def reload(self):
        self.items = self._links()
        lastPage = _py2compat.div(max(len(self.items), 1) - 1, 12)
        self.page = max(min(self.page, lastPage), 0)
        for i, key in enumerate(self.buttons):
            k = self.page * 12 + i
            if k >= len(self.items):
                key.Hide()
                continue
            key.SetText(display_text(self.items[k])[:52])
            key.Show()
        if self.items:
            pages = max(_py2compat.div(len(self.items) + 11, 12), 1)
            self.info.SetText(_formatted("S105_TV_SAYFA", "Sayfa %d / %d", self.page + 1, pages))
        else:
            self.info.SetText(localeInfo.S105("S105_TV_LISTE_GELMEDI", "Liste henuz gelmedi. Biraz sonra Yenile."))

    def turn(self, delta):
        self.page += delta
        self.reload()

    def choose(self, n):
        k = self.page * 12 + n
        if k >= len(self.items):
            return
        self.remote.channel_name = display_text(self.items[k])[:24]
        app.SelectWorldTVLink(k)
        self.remote.status.SetText(WAIT_TEXT)
        self.Hide()

    def OnPressEscapeKey(self):
        self.Hide()
        return True


def _status_text(status):
    table = {
        0: localeInfo.S105("S105_TV_KAPALI", "TV kapali"),
        1: WAIT_TEXT,
        2: WAIT_TEXT,
        3: _panel.channel_name,
        4: FAIL_TEXT,
        5: FAIL_TEXT,
    }
    return table.get(status, WAIT_TEXT)


def update():
    if not _opened or _panel is None:
        return
    now = app.GetTime()
    # The engine is asked at most every half second.
    if not now - _panel.last > 0.5:
        return
    _panel.last = now
    controls()
    if not hasattr(app, "GetWorldTVStatus"):
        return
    _panel.status.SetText(_status_text(app.GetWorldTVStatus()))


def reset():
    global _origin
    close()
    _origin = None


def toggle():
    global _panel
    if _panel is None:
        _panel = Remote()
    if _panel.IsShow():
        _panel.Hide()
    else:
        _panel.Show()
        _panel.SetTop()
    if not _opened:
        channels()
