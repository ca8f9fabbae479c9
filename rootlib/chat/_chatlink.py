"""Web addresses typed into chat, whispers and shouts, turned into chat hyperlinks: the first
address of a text becomes a coloured link with the label of its site. The reader of the link
(the interface's hyperlink handler) writes "XxX" back as "://" and opens the address only after
the player confirms it."""
import app
import chr
import dbg
import player

import localeInfo
from _py2compat import is_web_address, setting

LINK_MARKERS = ("http://", "https://", "www.")
DEFAULT_COLOR = "cFF00C0FC"
HYPERLINK_FORMAT = "|{}|h|H{}:{}|h{}|h|r"


def _IsDomain(value):
    return bool(value) and all(char.isalnum() or char in ".-" for char in value)


# The sites whose links carry a label and colour of their own, in the order they are tried; the
# domains are deployment settings.
LINK_SITES = (
    (setting("CHAT_LINK_DOMAIN_YOUTUBE", "youtube.com", _IsDomain), localeInfo.Youtube, "cFFFF0000"),
    (setting("CHAT_LINK_DOMAIN_KICK", "kick.com", _IsDomain), localeInfo.Kick, "cFF00FF00"),
    (setting("CHAT_LINK_DOMAIN_TWITCH", "twitch.tv", _IsDomain), localeInfo.Twitch, "cFF9146FF"),
    (setting("CHAT_LINK_DOMAIN_TIKTOK", "tiktok.com", _IsDomain), localeInfo.TikTok, "cFF1DBF73"),
)


def IsMainCharacterGameMaster():
    return bool(chr.IsGameMaster(player.GetMainCharacterIndex()))


def GetLink(text):
    """The first web address of the text ("http://" anywhere before "https://" before "www."),
    up to the next blank; "" when there is none."""
    for marker in LINK_MARKERS:
        start = text.find(marker)
        if start >= 0:
            break
    else:
        return ""
    end = text.find(" ", start)
    if end < 0:
        end = len(text)
    return text[start:end]


def ConvertLink(text):
    """The text with every occurrence of its first web address turned into a hyperlink."""
    link = GetLink(text)
    if not link:
        return text
    label, color = link, DEFAULT_COLOR
    for domain, siteLabel, siteColor in LINK_SITES:
        if domain in link:
            label, color = siteLabel, siteColor
            break
    linkType = "sysweb" if IsMainCharacterGameMaster() else "web"
    return text.replace(link, HYPERLINK_FORMAT.format(color, linkType, link.replace("://", "XxX"), label))


WEB_LINK_TYPES = ("web", "sysweb")


def WebAddressOfHyperlink(hyperlink):
    """The checked web address of a "web" or "sysweb" hyperlink text, or None. The address came
    from another player: it is refused unless it is http or https with a host, at most 2 KB,
    without blanks or control characters."""
    linkType, separator, data = hyperlink.partition(":")
    if not separator or linkType not in WEB_LINK_TYPES:
        return None
    address = data.replace("XxX", "://")
    if not is_web_address(address):
        dbg.TraceError("chat link: refused web address")
        return None
    return address


class WebLinkQuestion:
    """Asks the player whether to open a web link's address and opens it, in the system browser
    through the web page layer, only on acceptance."""

    def __init__(self):
        self.dialog = None
        self.address = None

    def Open(self, hyperlink):
        """False when the hyperlink holds no address that may be opened."""
        return self.OpenAddress(WebAddressOfHyperlink(hyperlink))

    def OpenAddress(self, address):
        """Asks about a web address that is not a chat link (a setting's, for example); False,
        with a log line, when it may not be opened."""
        if address is None:
            return False
        if not is_web_address(address):
            dbg.TraceError("web link: refused web address")
            return False
        import uiCommon
        import ui
        self.address = address
        self.dialog = uiCommon.QuestionDialog()
        self.dialog.SetText(localeInfo.CHAT_OPEN_LINK)
        self.dialog.SetAcceptEvent(ui.__mem_func__(self.OnAccept))
        self.dialog.SetCancelEvent(ui.__mem_func__(self.Close))
        self.dialog.Open()
        return True

    def OnAccept(self):
        address = self.address
        self.Close()
        if address is None:
            return
        # The page layer hands the address to the system browser and shows that the page
        # opened outside; no page window stays open for a chat link.
        app.ShowWebPage(address, (0, 0, 0, 0))
        app.HideWebPage()

    def Close(self):
        if self.dialog:
            self.dialog.Close()
        self.dialog = None
        self.address = None
