"""Web links of chat, whispers and shouts: finding and converting the first address of a text,
reading the address back from a hyperlink with its checks, and opening it only after the
player accepts (the question dialog is a recording stand-in, the web page layer is recorded)."""
import sys
import types
import unittest

import configfixture
from uifixture import overridden

import app  # noqa: E402
import chr  # noqa: E402
import _chatlink  # noqa: E402

# The real locale modules, over the sample data set's texts, load before the helper.
localeInfo = configfixture.localeInfo


class Dialog:
    made = []

    def __init__(self):
        self.calls = []
        Dialog.made.append(self)

    def __getattr__(self, name):
        def call(*args):
            self.calls.append((name,) + args)
        return call

    def event(self, name):
        return [call for call in self.calls if call[0] == name][0][1]


class LinkTest(unittest.TestCase):
    def setUp(self):
        patch = overridden(chr, IsGameMaster=lambda vid: False)
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)

    def test_finding_the_link(self):
        cases = [
            ("see https://a.example then http://b.example", "http://b.example"),
            ("at the end www.example.org", "www.example.org"),
            ("https://only.example/x y", "https://only.example/x"),
            ("no address", ""),
        ]
        for text, link in cases:
            with self.subTest(text=text):
                self.assertEqual(_chatlink.GetLink(text), link)

    def test_converting(self):
        cases = [
            ("a http://x.example b http://x.example", "cFF00C0FC", "http://x.example", 2),
            ("watch https://www.twitch.tv/live", "cFF9146FF", localeInfo.Twitch, 1),
            ("clip https://www.tiktok.com/@a", "cFF1DBF73", localeInfo.TikTok, 1),
        ]
        for text, color, label, count in cases:
            with self.subTest(text=text):
                link = _chatlink.GetLink(text)
                hyperlink = "|%s|h|Hweb:%s|h%s|h|r" % (color, link.replace("://", "XxX"), label)
                converted = _chatlink.ConvertLink(text)
                self.assertEqual(converted.count(hyperlink), count)
                self.assertNotIn(link + " ", converted + " ")
        self.assertEqual(_chatlink.ConvertLink("plain words"), "plain words")

    def test_reading_the_address_back(self):
        cases = [
            ("web:httpsXxXa.example/p", "https://a.example/p"),
            ("sysweb:httpXxXb.example", "http://b.example"),
            ("web:ftpXxXc.example", None),
            ("web:javascriptXxXalert(1)", None),
            ("web:httpsXxX", None),
            ("web:httpsXxXa.example/" + "x" * 2100, None),
            ("web:httpsXxXa.example/\x07", None),
            ("item:19", None),
            ("no separator", None),
        ]
        for hyperlink, address in cases:
            with self.subTest(hyperlink=hyperlink[:40]):
                self.assertEqual(_chatlink.WebAddressOfHyperlink(hyperlink), address)


class OpenTest(unittest.TestCase):
    def setUp(self):
        Dialog.made.clear()
        self.pages = []
        saved = sys.modules.get("uiCommon")
        sys.modules["uiCommon"] = types.SimpleNamespace(QuestionDialog=Dialog)
        self.addCleanup(lambda: sys.modules.__setitem__("uiCommon", saved) if saved else sys.modules.pop("uiCommon"))
        patch = overridden(app, ShowWebPage=lambda address, rect: self.pages.append(address),
                           HideWebPage=lambda: self.pages.append("hidden"))
        patch.__enter__()
        self.addCleanup(patch.__exit__, None, None, None)

    def test_opens_only_after_acceptance(self):
        question = _chatlink.WebLinkQuestion()
        self.assertTrue(question.Open("web:httpsXxXa.example/p"))
        dialog = Dialog.made[-1]
        self.assertIn(("SetText", localeInfo.CHAT_OPEN_LINK), dialog.calls)
        self.assertEqual(self.pages, [])
        dialog.event("SetAcceptEvent")()
        self.assertEqual(self.pages, ["https://a.example/p", "hidden"])
        self.assertIn(("Close",), dialog.calls)

    def test_cancel_and_refused_addresses_open_nothing(self):
        question = _chatlink.WebLinkQuestion()
        question.Open("sysweb:httpsXxXa.example")
        Dialog.made[-1].event("SetCancelEvent")()
        self.assertFalse(question.Open("web:fileXxX/etc/passwd"))
        question.OnAccept()
        self.assertEqual((self.pages, len(Dialog.made)), ([], 1))


if __name__ == "__main__":
    unittest.main()
