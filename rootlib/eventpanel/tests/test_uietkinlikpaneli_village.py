"""The game master's village window without a server: loading the event's state, prices and
reward tables, the reward editor's sections, pages and item names, the checks before a save, the
paced sending of the save's chat commands and the server's answers to it."""
import unittest

from sysdialogfixture import overridden
import test_uietkinlikpaneli
from test_uietkinlikpaneli import PanelFixture

import uietkinlikpaneli as panel


# The panel tests' device and pictures, for this module's tests too.
setUpModule = test_uietkinlikpaneli.setUpModule
tearDownModule = test_uietkinlikpaneli.tearDownModule


def shown(text):
    line = panel._Yazi105()
    line.SetText(text)
    return line.GetText()


# The item table as the window sees it: number -> (name, icon, stackable).
ITEMS = {19: ("Kılıç", "icon/item/00010.tga", False), 27001: ("Kırmızı İksir (K)", "icon/item/27001.tga", True),
         50300: ("Beceri Kitabı Uzun Adlı Bir Kitap Daha", "icon/item/50300.tga", True)}


class VillageFixture(PanelFixture):
    def setUp(self):
        PanelFixture.setUp(self)
        self.lookups = []

        def lookup(vnum):
            self.lookups.append(vnum)
            return ITEMS.get(vnum)

        context = overridden(panel, _LeylaEsya=lookup)
        context.__enter__()
        self.addCleanup(context.__exit__, None, None, None)
        self.window = panel._Pencere("leyla")
        self.window.Open()

    def row(self, r):
        s = self.window.satirlar[r]
        return {key: s[key].GetText() for key in ("no", "vnum", "adet", "sans", "kademe", "ad")}

    def visible(self, r):
        s = self.window.satirlar[r]
        return tuple(key for key in ("no", "vnum", "adet", "sans", "sansad", "kademe", "ikon") if s[key].IsShow())

    def load(self, board=None, turns=None, state=("5000", "8000", "1", "90")):
        panel.LeylaDurum(*state)
        panel.LeylaTahta(*(board if board is not None else ["27001,5"] * 25))
        for turn in range(1, 11):
            panel.LeylaTur(str(turn), *(turns.get(turn, []) if turns is not None else ["27001,2,100"]))
        panel.LeylaSon()


class VillageLoadTest(VillageFixture):
    def test_a_new_window_is_empty_and_shows_the_board(self):
        w = self.window
        self.assertEqual((w.GetWidth(), w.GetHeight()), (480, 518))
        self.assertEqual((w.durumYazi.GetText(), w.stdYazi.GetText(), w.geldi, w.yukleSaat), ("...", "", False, 0.0))
        self.assertEqual((w.bolumYazi.GetText(), w.notYazi.GetText(), w.sayfaYazi.GetText()),
                         ("Tahta (25)", shown("bir kutu = bir ödül"), "1/4"))
        self.assertEqual(w.tahta, [["", ""]] * 25)
        self.assertEqual(sorted(w.turlar), list(range(1, 11)))
        self.assertEqual(w.turlar[10], [["", "", ""]] * 15)
        self.assertEqual(w.satirlar[7]["vnumkutu"].GetGlobalPosition()[1] - w.GetGlobalPosition()[1], 420)
        self.assertEqual(self.visible(0), ("no", "vnum", "adet", "kademe"))
        self.assertEqual(self.row(3)["kademe"], "Nadir")

    def test_the_class_holds_only_its_width_and_row_pitch(self):
        names = sorted(n for n in vars(panel.LeylaPenceresi) if n.isupper())
        self.assertEqual((names, panel.LeylaPenceresi.GENISLIK, panel.LeylaPenceresi.SATIR_Y),
                         (["GENISLIK", "SATIR_Y"], 480, 30))

    def test_the_state_line_follows_the_open_flag_and_the_time_left(self):
        cases = ((("1", "0"), "AÇIK"), (("1", "90"), "AÇIK  (kalan 1 sa 30 dk)"), (("1", "1500"),
                 "AÇIK  (kalan 1 g 1 sa)"), (("1", "45"), "AÇIK  (kalan 45 dk)"), (("0", "45"), "KAPALI"))
        for (open_, left), text in cases:
            with self.subTest(open_=open_, left=left):
                panel.LeylaDurum("5000", "8000", open_, left)
                panel.LeylaSon()
                self.assertEqual(self.window.durumYazi.GetText(), shown(text))
        self.assertEqual((self.window.stdYazi.GetText(), self.window.hizYazi.GetText()), ("5000", "8000"))

    def test_the_tables_are_taken_over_as_texts(self):
        w = self.window
        self.load(board=["0,5"] + ["27001,1"] * 24, turns={1: ["0,5,0", "bozuk", "19,1,50"]})
        self.assertEqual((w.tahta[0], w.tahta[1]), (["", "5"], ["27001", "1"]))
        self.assertEqual(w.turlar[1][:3], [["0", "5", "0"], ["19", "1", "50"], ["", "", ""]])
        self.assertEqual(w.turlar[2], [["", "", ""]] * 15)
        self.assertEqual((w.geldi, w.sonMesaj), (True, panel.MESAJLAR["guncellendi"]))
        self.assertEqual(self.row(0)["vnum"], "")
        panel.LeylaTahta(*["19,1"] * 24)
        panel.LeylaSon()
        self.assertEqual(w.tahta[1], ["27001", "1"])

    def test_an_answer_without_data_lines_only_marks_the_window_loaded(self):
        self.window.SunucudanGeldi()
        self.assertEqual((self.window.durumYazi.GetText(), self.window.stdYazi.GetText(), self.window.geldi),
                         ("...", "", True))

    def test_loading_drops_queued_commands_and_times_out_once(self):
        w = self.window
        w.kuyruk = ["/leyla kaydet"]
        w.Yukle()
        self.assertEqual((self.net.texts(), w.kuyruk, w.sonMesaj), (["/leyla panel"], [], panel.MESAJLAR["gonderildi"]))
        self.clock.now += 5.0
        w.OnUpdate()
        self.assertEqual(w.sonMesaj, panel.MESAJLAR["gonderildi"])
        self.clock.now += 0.1
        w.OnUpdate()
        w.MesajYaz("x")
        w.OnUpdate()
        self.assertEqual((w.sonMesaj, w.yukleSaat), ("x", 0.0))
        self.load()
        self.assertEqual(w.sonMesaj, panel.MESAJLAR["guncellendi"])

    def test_the_menu_entry_loads_and_escape_closes(self):
        self.window.Close()
        panel.PencereAc("leyla")
        self.assertEqual((self.net.texts(), self.window.IsShow()), (["/leyla panel"], True))
        self.assertTrue(self.window.OnPressEscapeKey())
        self.assertFalse(self.window.IsShow())
        panel.Kapat()
        self.assertEqual((self.window.satirlar, self.window.kuyruk, self.window.soru), ([], [], None))


class VillageEditorTest(VillageFixture):
    def test_pages_and_sections_wrap_and_show_their_fields(self):
        w = self.window
        w.SayfaDegistir(-1)
        self.assertEqual((w.sayfaYazi.GetText(), self.row(0)["no"], self.row(0)["kademe"]), ("4/4", "25.", "Antik"))
        self.assertEqual([self.visible(r) for r in (0, 1, 7)], [("no", "vnum", "adet", "kademe"), (), ()])
        w.SayfaDegistir(1)
        w.SayfaDegistir(1)
        w.SayfaDegistir(1)
        w.BolumDegistir(1)
        self.assertEqual((w.bolumYazi.GetText(), w.notYazi.GetText(), w.sayfaYazi.GetText()),
                         ("Tur 1", shown("biri rastgele çıkar"), "1/2"))
        self.assertEqual(self.visible(0), ("no", "vnum", "adet", "sans", "sansad"))
        w.SayfaDegistir(1)
        self.assertEqual((self.row(0)["no"], self.row(6)["no"], self.visible(7)), ("9.", "15.", ()))
        w.BolumDegistir(-2)
        self.assertEqual(w.bolumYazi.GetText(), "Tur 10")
        w.BolumDegistir(1)
        self.assertEqual((w.bolumYazi.GetText(), w.sayfa), ("Tahta (25)", 0))

    def test_typed_texts_survive_switching_trimmed(self):
        w = self.window
        w.satirlar[2]["vnum"].SetText(" 19 ")
        w.satirlar[2]["adet"].SetText("1 ")
        w.BolumDegistir(1)
        w.satirlar[0]["sans"].SetText(" 30")
        w.SayfaDegistir(1)
        self.assertEqual((w.tahta[2], w.turlar[1][0]), (["19", "1"], ["", "", "30"]))
        w.SayfaDegistir(1)
        w.BolumDegistir(-1)
        self.assertEqual((self.row(2)["vnum"], self.row(2)["adet"]), ("19", "1"))

    def test_item_names_follow_the_number_once_per_change(self):
        w = self.window
        s = w.satirlar[0]
        cases = (("27001", shown("Kırmızı İksir (K)"), True), ("50300", shown("Beceri Kitabı Uzun Adlı Bi"), True),
                 ("12345", shown("(böyle eşya yok)"), False), ("0", "", False), ("-5", "", False), ("abc", "", False))
        for number, name, icon in cases:
            with self.subTest(number=number):
                s["vnum"].SetText(number)
                w.OnUpdate()
                self.assertEqual((s["ad"].GetText(), s["ikon"].IsShow()), (name, icon))
        del self.lookups[:]
        s["vnum"].SetText("19")
        w.OnUpdate()
        w.OnUpdate()
        s["vnum"].SetText("19 ")
        w.OnUpdate()
        self.assertEqual(self.lookups, [19])
        w.SayfaDegistir(0)
        self.assertEqual(self.lookups, [19, 19])

    def test_an_icon_that_fails_leaves_the_name_and_hides_the_icon(self):
        s = self.window.satirlar[0]

        def broken(name):
            raise ValueError("bad picture " + name)

        s["vnum"].SetText("19")
        self.window.OnUpdate()
        self.assertTrue(s["ikon"].IsShow())
        s["ikon"].LoadImage = broken
        s["vnum"].SetText("27001")
        self.window.OnUpdate()
        self.assertEqual((s["ad"].GetText(), s["ikon"].IsShow()), (shown("Kırmızı İksir (K)"), False))


class VillageSaveTest(VillageFixture):
    def setUp(self):
        VillageFixture.setUp(self)
        self.load()

    def type(self, section, index, texts):
        """Goes to the entry's section and page and types the texts into its row."""
        w = self.window
        while w.bolum != section:
            w.BolumDegistir(1)
        while w.sayfa != index // panel.LEYLA_SATIR:
            w.SayfaDegistir(1)
        row = w.satirlar[index % panel.LEYLA_SATIR]
        for key, text in zip(("vnum", "adet", "sans"), texts):
            row[key].SetText(text)

    def refused(self):
        self.window.OdulKaydetSor()
        return self.window.sonMesaj

    def test_rewards_are_checked_before_the_question(self):
        w = self.window
        board = "Tahta %d: eşya no / adet hatalı (adet 1-200, yığılmayan eşya 1)."
        turn = "Tur %d satır %d: eşya no / adet / şans hatalı (şans 1-1000)."
        cases = (
            ("tahta", 2, ["", ""], board % 3),
            ("tahta", 0, ["19", "2"], board % 1),
            ("tahta", 0, ["27001", "201"], board % 1),
            ("tahta", 0, ["27001", "0"], board % 1),
            ("tahta", 0, ["12345", "1"], board % 1),
            ("tahta", 24, ["27001", "x"], board % 25),
            (3, 4, ["27001", "2", "0"], turn % (3, 5)),
            (3, 0, ["27001", "2", "1001"], turn % (3, 1)),
            (3, 0, ["", "", "50"], turn % (3, 1)),
            (3, 0, ["19", "2", "50"], turn % (3, 1)),
        )
        for section, index, texts, message in cases:
            with self.subTest(section=section, index=index, texts=texts):
                self.load()
                self.type(0 if section == "tahta" else section, index, texts)
                self.assertEqual(self.refused(), message)
        self.load(turns={1: ["27001,1,1"], 2: ["19,1,1000"]})
        self.assertEqual(self.refused(), "Tur 3 boş: en az bir ödül yaz.")
        self.assertIsNone(w.soru)

    def test_a_save_needs_the_servers_tables_first(self):
        w = panel.LeylaPenceresi()
        self.addCleanup(w.Temizle)
        w.OdulKaydetSor()
        self.assertEqual(w.sonMesaj, "Önce sunucudan yükle (Yenile), sonra değiştir.")
        self.assertIsNone(w.soru)

    def test_a_confirmed_save_sends_twelve_commands_paced(self):
        w = self.window
        w.turlar[2][4] = ["19", "1", "1000"]
        w.satirlar[0]["vnum"].SetText("0019")
        w.satirlar[0]["adet"].SetText(" 1")
        w.satirlar[1]["adet"].SetText("200")
        w.OdulKaydetSor()
        self.assertTrue(w.soru.IsShow())
        w.OdulKaydetVazgec()
        self.assertEqual((w.soru.IsShow(), w.kuyruk), (False, []))
        w.OdulKaydetSor()
        w.OdulKaydetOnay()
        self.assertEqual((len(w.kuyruk), w.sonMesaj), (12, "Kaydediliyor..."))
        for count in range(1, 13):
            w.OnUpdate()
            w.OnUpdate()
            self.assertEqual(len(self.net.texts()), count)
            self.clock.now += 0.3
        sent = self.net.texts()
        self.assertEqual(sent[0], "/leyla tahta 0 19,1 27001,200 " + " ".join(["27001,5"] * 23))
        self.assertEqual(sent[1], "/leyla tur 1 27001,2,100")
        self.assertEqual(sent[2], "/leyla tur 2 27001,2,100 19,1,1000")
        self.assertEqual(sent[-1], "/leyla kaydet")
        w.OdulKaydetSor()
        w.OdulKaydetOnay()
        w.OnUpdate()
        w.Yukle()
        self.assertEqual((self.net.texts()[-1], w.kuyruk), ("/leyla panel", []))

    def test_the_servers_answers(self):
        w = self.window
        w.kuyruk = ["a", "b"]
        w.Tamam("tahta", ())
        self.assertEqual(w.sonMesaj, "Kaydediliyor... (2 kaldı)")
        w.Tamam("bilinmeyen", ())
        w.Tamam("kaydet", ())
        self.assertEqual((w.sonMesaj, w.kuyruk), ("Ödüller kaydedildi (sürüm ?). Bütün kanallar yeniden yükledi.", []))
        w.Tamam("tur", ("3",))
        panel.LeylaTamam("kaydet", "12")
        self.assertEqual(w.sonMesaj, "Ödüller kaydedildi (sürüm 12). Bütün kanallar yeniden yükledi.")
        panel.LeylaTamam("fiyat", "0", "9000")
        self.assertEqual(panel._leyla, (5000, 9000, 1, 90))
        panel.LeylaTamam("fiyat", "6000")
        self.assertEqual((panel._leyla, w.sonMesaj), ((5000, 9000, 1, 90),
                         "Fiyat kaydedildi: Leyla'nın konuşması ve ödemesi yeni fiyatı kullanır."))
        cases = (("tahta", "3", "Tahta 3: eşya / adet hatalı. Hiçbir şey kaydedilmedi."),
                 ("tur", "305", "Tur 3 satır 5: eşya / adet / şans hatalı. Hiçbir şey kaydedilmedi."),
                 ("tur", "x", "Tur 0 satır 0: eşya / adet / şans hatalı. Hiçbir şey kaydedilmedi."),
                 ("yazma", "0", "Sunucu dosyayı yazamadı, eski dosya "
                                "duruyor."), ("fiyat", "0", panel.LEYLA_HATA["fiyat"]),
                 ("yeni", "0", "Hata: yeni"))
        for key, position, text in cases:
            with self.subTest(key=key, position=position):
                w.kuyruk = ["a"]
                panel.LeylaHata(key, position, "fazla")
                self.assertEqual((w.sonMesaj, w.kuyruk), (text, []))

    def test_a_success_answer_takes_its_words_as_one_tuple(self):
        w = self.window
        self.load()
        w.kuyruk = ["a"]
        w.Tamam("kaydet", ("7", "fazla"))
        self.assertEqual((w.sonMesaj, w.kuyruk), ("Ödüller kaydedildi (sürüm 7). Bütün kanallar yeniden yükledi.", []))
        w.Tamam("fiyat", ("6000", "7000"))
        self.assertEqual(panel._leyla[:2], (6000, 7000))

    def test_prices_are_checked_and_sent_at_once(self):
        w = self.window
        cases = (("16000001", "5", panel.LEYLA_HATA["fiyat"]), ("0", "5", panel.LEYLA_HATA["fiyat"]),
                 ("abc", "5", panel.MESAJLAR["hata_sayi"]), ("5", "", panel.MESAJLAR["hata_sayi"]))
        for standard, speed, message in cases:
            with self.subTest(standard=standard, speed=speed):
                w.stdYazi.SetText(standard)
                w.hizYazi.SetText(speed)
                w.FiyatKaydet()
                self.assertEqual(w.sonMesaj, message)
        w.stdYazi.SetText(" 16000000")
        w.hizYazi.SetText("05")
        w.kuyruk = ["a"]
        w.FiyatKaydet()
        self.assertEqual((self.net.texts(), w.sonMesaj, w.kuyruk),
                         (["/leyla fiyat 16000000 5"], panel.MESAJLAR["gonderildi"], ["a"]))


if __name__ == "__main__":
    unittest.main()
