"""The encyclopedia's article pages: the line mark-up and its colours, the reader that lays the
article file out in the page's inner list (text cursor, carried element positions, alignment,
links and model previews), reading failures, the scroll position an article opens at and the
pages its links open."""
import contextlib
import gc
import os
import unittest

import sysdialogfixture as sx
import gamedatafixture as gd
import wikifixture as wf

import app
import constInfo
import grp
import uiwiki

ARTICLE_FILE = app.GetLocalePath() + "/wiki/basic_guide.txt"


def setUpModule():
    sx.startDevice()
    wf.writeFolder(".", {name.lower(): data for name, data in wf.WIKI_DATA.pictures().items()})
    gd.loadItems([gd.itemRecord(19, "Sword+9")])
    gd.loadMobs([gd.mobRecord(101, "Wild Wolf")])


def tearDownModule():
    sx.stopDevice()


class MainWindow(object):
    def __init__(self):
        self.pages = []
        self.children = {}

    def ShowItemInfo(self, vnum, arg):
        self.pages.append((vnum, arg))


def page():
    """A page object for the pure methods."""
    return uiwiki.ArticleGUI(1)


class MarkUpTest(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.page = page()

    def tearDown(self):
        self.page.Destroy()
        self.page = None
        gc.collect()
        self.stack.close()

    def test_lines(self):
        cases = (
            ("plain text", (False, {}, "plain text")),
            ("[no end", (False, {}, "[no end")),
            (" [img=a]", (False, {}, " [img=a]")),
            ("[]", (True, {"": True}, "")),
            ("[]after", (True, {"": True}, "after")),
            ("[IMG=Pic.TGA; Center_Align ;y=10]Text Here", (True, {"img": "pic.tga", "center_align": True, "y": "10"},
                                                            "Text Here")),
            ("[link=a=b=c;y=1;y=2]", (True, {"link": "a", "y": "2"}, "")),
            ("one\rtwo\r\n", (False, {}, "onetwo")),
            ("", (False, {}, "")),
        )
        for line, result in cases:
            with self.subTest(line=line):
                self.assertEqual(self.page.ParseToken(line), result)

    def test_colours(self):
        for value, colour in (("ff0000", [1.0, 0.0, 0.0, 1.0]), ("ff000080", [1.0, 0.0, 0.0, 128 / 255.0]),
                              ("00ff00ff", [1.0, 0.0, 1.0, 1.0]), ("0x0000FF", [0.0, 0.0, 1.0, 1.0])):
            with self.subTest(value=value):
                self.assertEqual([round(part, 6) for part in self.page.GetColorFromString(value)],
                                 [round(part, 6) for part in colour])
        for value in ("red", "ff_00_00", "\uff11\uff12"):
            with self.subTest(value=value), self.assertRaises(ValueError):
                self.page.GetColorFromString(value)

    def test_article_references(self):
        self.assertEqual(self.page.GetFileName(0), app.GetLocalePath() + "/wiki/basic_guide.txt")
        self.assertEqual((self.page.GetFileName(1), self.page.GetFileName("0")), ("", ""))
        for reference, numbers in ((0, (0, 0.0)), ("0#0.5", (0, 0.5)), ("4#0.25", (4, 0.25))):
            with self.subTest(reference=reference):
                article = uiwiki.ArticleGUI(reference)
                self.assertEqual((article.index, article.scrollPos, article.children), numbers + ([article],))
                article.Destroy()

    def test_links_open_pages(self):
        main = MainWindow()
        constInfo.SetMainParent(main)
        try:
            for args, page in ((("", "item", 19, 0.0), (19, 0)), (("", "mob", 101, 0.0), (101, 1)),
                               (("", "article", 0, 0.25), ("System#0#0.25", 3)),
                               (("", "article", 2, 0), ("System#2#0.0", 3))):
                with self.subTest(args=args):
                    self.page.DirectionEvent(*args)
                    self.assertEqual(main.pages[-1], page)
            self.page.DirectionEvent("", "Item", 19, 0)
            self.assertEqual(len(main.pages), 4, "kinds are compared exactly")
        finally:
            constInfo.SetMainParent(None)
        self.page.DirectionEvent("", "item", 19, 0)


class ReaderCase(unittest.TestCase):
    def setUp(self):
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures())
        self.main = MainWindow()
        banner = uiwiki.ui.ExpandedImageBox()
        self.main.children["resultpagebtn"] = banner
        constInfo.SetMainParent(self.main)
        self.articles = []

    def tearDown(self):
        for article in self.articles:
            article.Destroy()
        self.articles = []
        constInfo.SetMainParent(None)
        self.main = None
        if os.path.exists(ARTICLE_FILE):
            os.remove(ARTICLE_FILE)
        gc.collect()
        self.stack.close()

    def read(self, text, reference=0):
        os.makedirs(os.path.dirname(ARTICLE_FILE), exist_ok=True)
        with open(ARTICLE_FILE, "wb") as stream:
            stream.write(text.encode("cp1252"))
        article = uiwiki.ArticleGUI(reference)
        self.articles.append(article)
        article.LoadItemInfos()
        return article

    def pieces(self, article):
        return article.Listbox.itemList


class ReaderTest(ReaderCase):
    def test_the_worked_example(self):
        article = self.read("[img=title.tga;center_align;y=10]\n\n[color=ff0000;font_size=16]Welcome to the guide\n"
                            "[link=item;linkindex=19;linktext=see the sword]\n")
        (image, empty, welcome, link) = self.pieces(article)
        listWidth = article.Listbox.GetWidth()
        self.assertEqual(image.exPos, (listWidth // 2 - image.GetWidth() // 2, 10))
        self.assertEqual((empty.GetText(), empty.exPos), ("", (5, 15)))
        self.assertEqual(welcome.GetText(), "Welcome to the guide")
        self.assertEqual(welcome.exPos[0], 5)
        self.assertGreater(welcome.exPos[1], 15)
        self.assertEqual((link.GetText(), link.exPos), ("see the sword", (0, 10)))
        self.assertEqual(article.children[:2], [article, image])
        link.OnMouseLeftButtonDown()
        self.assertEqual(self.main.pages, [(19, 0)])

    def test_positions_carry_from_line_to_line(self):
        article = self.read(
            "[link=mob;linkindex=101;linktext=first]\n[img=a.tga;x=30;y=40]\n[link=article;linktext=x]\n"
            "[rendertarget=101]\n[rendertarget=101;width=20;height=30;y=70;right_align]\n")
        (first, image, second, model, small) = self.pieces(article)
        self.assertEqual([first.exPos, image.exPos, second.exPos, model.exPos], [(0, 0), (30, 40), (30, 40), (30, 40)])
        self.assertEqual((model.GetWidth(), model.GetHeight()), (47, 87))
        self.assertEqual((small.exPos, small.GetWidth()), ((article.Listbox.GetWidth() - 20, 70), 20))
        model.eventFunc["mouse_click"](*model.eventArgs["mouse_click"])
        self.assertEqual(self.main.pages, [(101, 1)])

    def test_text_lines(self):
        article = self.read("* I19 and M101\n[x_padding=20]padded\n[center_align;right_align;x_padding=3]both\n"
                            "[linktext=unused]tagged text\n")
        (bullet, padded, centred, tagged) = self.pieces(article)
        self.assertEqual(bullet.GetText(), "|Eothers/e_wiki|e Sword+9 and Wild Wolf")
        self.assertEqual(padded.exPos[0], 20)
        listWidth = article.Listbox.GetWidth()
        self.assertEqual(centred.exPos[0], listWidth // 2 - centred.GetWidth() // 2)
        self.assertEqual(tagged.exPos[0], 5)
        self.assertEqual([piece.exPos[1] for piece in (padded, centred, tagged)],
                         sorted(piece.exPos[1] for piece in (padded, centred, tagged)))

    def test_the_banner_goes_to_the_main_window(self):
        self.read("[banner_img=d:/quor vuva/ui/game/wiki/category/guide.png]\n")
        self.assertEqual(self.main.children["resultpagebtn"].name, "d:/quor vuva/ui/game/wiki/category/guide.png")

    def test_a_bad_value_stops_at_its_line(self):
        for line in ("[item=x]", "[img;x=1]", "[link=item;linkpos=far]", "[color=red]text", "[item=1_9]",
                     "[link=item;linkpos=0_5]"):
            with self.subTest(line=line):
                article = self.read("before\n%s\nafter\n" % line)
                self.assertEqual([piece.GetText() for piece in self.pieces(article)
                                  if hasattr(piece, "GetText")], ["before"])
        # Another script's digits, which an article in a code page that holds them could carry.
        with self.assertRaises(ValueError):
            uiwiki._Number({"item": "\uff11\uff19"}, "item", 0)

    def test_colour_of_a_text(self):
        article = self.read("[color=00ff00]green\n")
        self.assertEqual(self.pieces(article)[0].GetText(), "green")
        self.assertEqual(grp.GenerateColor(0.0, 1.0, 0.0, 1.0), grp.GenerateColor(*page().GetColorFromString("00ff00")))

    def test_no_file_gives_an_empty_page(self):
        os.makedirs(os.path.dirname(ARTICLE_FILE), exist_ok=True)
        article = uiwiki.ArticleGUI(3)
        self.articles.append(article)
        article.LoadItemInfos()
        self.assertEqual((article.Listbox.itemList, article.children), ([], [article]))
        missing = self.read("\n")
        os.remove(ARTICLE_FILE)
        again = uiwiki.ArticleGUI(0)
        self.articles.append(again)
        again.LoadItemInfos()
        self.assertEqual(again.Listbox.itemList, [])
        self.assertEqual(len(missing.Listbox.itemList), 1, "the file's one empty line")

    def test_a_second_load_reads_nothing(self):
        article = self.read("one\n")
        listBox = article.Listbox
        article.LoadItemInfos()
        self.assertIs(article.Listbox, listBox)
        self.assertEqual(len(listBox.itemList), 1)


class ScrollTest(ReaderCase):
    def test_a_long_article_opens_at_its_position(self):
        text = "".join("line %d\n" % number for number in range(60))
        article = self.read(text, "0#0.5")
        listBox = article.Listbox
        bar = listBox.scrollBar
        self.assertIsNotNone(bar)
        self.assertIn(bar, article.children)
        self.assertAlmostEqual(bar.GetPos(), 0.5, delta=0.01)
        self.assertEqual(listBox.basePos, int(bar.GetPos() * listBox.scrollLen))
        self.assertEqual(bar.GetLocalPosition(), (article.GetWidth() - 15 + 8, 2))

    def test_a_short_article_has_no_scroll_bar(self):
        article = self.read("short\n", "0#0.5")
        self.assertIsNone(article.Listbox.scrollBar)
        self.assertEqual(article.Listbox.basePos, 0)


class HostileArticleTest(ReaderCase):
    # Nested banner and picture tags, cut off: the line names a picture the install lacks and a
    # tag with a bracket in its key.
    NESTED_TAGS = bytes.fromhex(
        "5b62616e6e65725f696d673d643a2f71756f7220767576612f75692f67616d652f77696b692f63617465676f72792f67756964652e706e"
        "675d0a5b696d673d643a2f71756f7220767576612f75692f67616d652f77696b692f67756964655f7469746c652e706e673b63656e74"
        "65725f616c5b62616e6e65725f696d673d643a2f71756f69676e3b797220763d31305d").decode("cp1252")

    def without(self, *names):
        self.stack.close()
        self.stack = contextlib.ExitStack()
        self.stack.enter_context(sx.pictures([uiwiki.IMG_DIR + name for name in names]))

    def test_nested_tags_open_with_or_without_their_pictures(self):
        self.assertEqual(len(self.NESTED_TAGS), 144)
        for missing in ((), ("slot/article_bg.png", "guide_title.png")):
            with self.subTest(missing=missing):
                self.without(*missing)
                article = self.read(self.NESTED_TAGS)
                self.assertGreaterEqual(article.Listbox.GetHeight(), 0)

    def test_a_page_without_its_background_and_content_has_no_scroll_bar(self):
        # The page's size comes from its background picture: without it the list box would be
        # smaller than nothing, and an empty article taller than it.
        self.without("slot/article_bg.png")
        article = self.read("[banner_img=d:/quor vuva/ui/game/wiki/category/guide.png]\n")
        self.assertEqual((article.Listbox.GetWidth(), article.Listbox.GetHeight()), (0, 0))
        self.assertEqual(article.Listbox.scrollLen, 0)


if __name__ == "__main__":
    unittest.main()
