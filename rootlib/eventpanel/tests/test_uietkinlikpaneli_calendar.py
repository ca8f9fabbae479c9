"""The game master's event calendar without a server: the planning form's checks, preview and
plan command, the schedule list's pages, rows, counters and refresh times, cancelling a plan or a
day, and the day window of one plan with its first-page rule and two-click delete."""
import unittest

from sysdialogfixture import overridden
import test_uietkinlikpaneli
from test_uietkinlikpaneli import PanelFixture

import uietkinlikpaneli as panel


# The panel tests' device and pictures, for this module's tests too.
setUpModule = test_uietkinlikpaneli.setUpModule
tearDownModule = test_uietkinlikpaneli.tearDownModule


# Thursday, 1 October 2026, 12:00 server time.
NOON = panel._GunSayisi(2026, 10, 1) * 86400 + 12 * 3600


def slot(k="57:1", kod="exp", tp=100, vl=0, pc=0, sa=1200, su=90, tr="05.10-07.10", top=5, yp=0, ka=0, ac=0,
         gc=0, kd=0, ss=0, gm=127):
    """A schedule record as the server's words make it."""
    return (k, kod, tp, vl, pc, sa, su, tr, top, yp, ka, ac, gc, kd, ss, gm)


def words(record):
    return [str(value) for value in record]


def shown(text):
    """The text as a text line shows it under the client's code page."""
    line = panel._Yazi105()
    line.SetText(text)
    return line.GetText()


def colours(line):
    """Writes down the colours the line is given from now on."""
    given = []
    real = line.SetPackedFontColor

    def record(colour):
        given.append(colour)
        real(colour)

    line.SetPackedFontColor = record
    return given


class CalendarFixture(PanelFixture):
    def setUp(self):
        PanelFixture.setUp(self)
        self.stamp = NOON
        self.clock.GetGlobalTimeStamp = lambda: self.stamp
        self.window = panel._Pencere("takvim")
        self.window.Open()

    def form(self, kod, p1="", p2="", bas="05.10", bit="07.10", saat="14:00 20:00", sure="120", gun=0):
        w = self.window
        w.sira = [e[0] for e in panel.TAKVIM_ETKINLIKLERI].index(kod)
        w.gun = gun
        for key, text in (("p1", p1), ("p2", p2), ("bas", bas), ("bit", bit), ("saat", saat), ("sure", sure)):
            w.s[key].SetText(text)
        return w.Onizle()

    def receive(self, *records):
        for record in records:
            panel.TakvimSlot(*words(record))
        panel.TakvimSlotSon()

    def rows(self):
        return [(ust.GetText(), alt.GetText(), gunler.IsShow(), iptal.IsShow())
                for ust, alt, gunler, iptal in self.window.satirlar]


class CalendarFormTest(CalendarFixture):
    def test_a_new_window_offers_this_week_at_twenty_and_an_empty_list(self):
        w = self.window
        self.assertEqual((w.GetWidth(), w.GetHeight()), (480, 512))
        self.assertEqual([w.s[k].GetText() for k in ("bas", "bit", "saat", "sure")], ["01.10", "07.10", "20:00", "120"])
        self.assertEqual((w.s["ad"].GetText(), w.s["liste"].GetText(), w.s["sayfa"].GetText()),
                         (shown("Balık"), "Planlar: ...", "1/1"))
        self.assertEqual(self.rows(), [("", "", False, False)] * 5)
        self.assertFalse(w.s["p1"].IsShow())
        self.assertTrue(w.oniz[0])
        self.stamp = panel._GunSayisi(2026, 12, 31) * 86400 + 23 * 3600 + 59 * 60
        late = panel.TakvimPenceresi()
        self.addCleanup(late.Temizle)
        self.assertEqual((late.s["bas"].GetText(), late.s["bit"].GetText()), ("31.12", "06.01"))

    def test_the_fixed_buttons_stand_where_the_form_and_list_need_them(self):
        buttons = [(part.ButtonText.GetText(), part.GetLocalPosition())
                   for part in self.window.parcalar if hasattr(part, "ButtonText")]
        self.assertEqual(buttons, [("<", (96, 48)), (">", (256, 48)), ("Planla", (372, 48)),
                                   ("<", (262, 108)), (">", (400, 108)),
                                   ("Yenile", (238, 208)), ("<", (330, 208)), (">", (416, 208))])

    def test_the_form_is_checked_in_order(self):
        m = panel.MESAJLAR
        cases = (
            (("lolipop", "0"), m["hata_oran"]), (("lolipop", "100.5"), m["hata_oran"]),
            (("lolipop", "5,5"), m["hata_sayi"]), (("varek2x", "5.0"), m["hata_sayi"]), (("varek2x", "0"),
                                                                                         m["hata_oran"]),
            (("exp", "501"), m["hata_oran"]), (("drop", "10", ""), m["hata_esya"]), (("drop", "10", "abc"),
                                                                                     m["hata_esya"]),
            (("arena", "10", "9"), m["hata_seviye"]), (("arena", "10", "106"), m["hata_seviye"]),
            (("arena", "0", "50"), m["hata_oran"]),
            (("balik", "", "", "31.04"), m["hata_tarih"]), (("balik", "", "", "29.02", "01.03"), m["hata_tarih"]),
            (("balik", "", "", "32.01"), m["hata_tarih"]), (("balik", "", "", "05.13"), m["hata_tarih"]),
            (("balik", "", "", "05.10.2026"), m["hata_tarih"]),
            (("balik", "", "", "05.10", "07.12"), m["hata_takvim_aralik"]),
            (("balik", "", "", "05.10", "07.10", "00:04"), m["hata_saat_liste"]),
            (("balik", "", "", "05.10", "07.10", "24:00"), m["hata_saat_liste"]),
            (("balik", "", "", "05.10", "07.10", ""), m["hata_saat_liste"]),
            (("balik", "", "", "05.10", "07.10", "1 2 3 4 5"), m["hata_saat_liste"]),
            (("balik", "", "", "05.10", "07.10", "14:00", "0"), m["hata_takvim"]),
            (("balik", "", "", "05.10", "07.10", "14:00", "10081"), m["hata_takvim"]),
            (("balik", "", "", "05.10", "07.10", "14:00", "uzun"), m["hata_takvim"]),
            (("balik", "", "", "01.10", "01.10", "10:00"), m["takvim_gecmis"]),
            (("balik", "", "", "01.10", "01.10", "12:00"), m["takvim_gecmis"]),
            (("balik", "", "", "05.10", "09.10", "14:00", "120", 2), m["takvim_gun_yok"]),
            (("balik", "", "", "05.10", "06.10", "14:00", "1441"), "Süre en çok 1440 dk olabilir (başlangıçlar "
                                                                   "çakışır)."),
            (("balik", "", "", "05.10", "06.10", "14:00 20:00", "361"),
             "Süre en çok 360 dk olabilir (başlangıçlar çakışır)."),
        )
        for arguments, message in cases:
            with self.subTest(arguments=arguments):
                self.assertEqual(self.form(*arguments), (False, message, None))

    def test_a_valid_form_gives_the_preview_and_the_plan_command(self):
        cases = (
            (("balik",), "6 etkinlik  ·  ilk Pzt 05.10 14:00  ·  son Çar 07.10",
             "TKEKLE balik 0 0 20261005 20261007 0 840,1200 120"),
            (("lolipop", "2.50", "", "05.10", "05.10", "20:00"), "1 gün  ·  ilk Pzt 05.10 20:00  ·  son Pzt 05.10",
             "TKEKLE lolipop 2.5 0 20261005 20261005 0 1200 120"),
            (("lolipop", " 0.01 "), None, "TKEKLE lolipop 0.01 0 20261005 20261007 0 840,1200 120"),
            (("futbol", "50.0"), None, "TKEKLE futbol 50 0 20261005 20261007 0 840,1200 120"),
            (("exp", "500"), None, "TKEKLE exp 500 0 20261005 20261007 0 840,1200 120"),
            (("drop", "10", "27001"), None, "TKEKLE drop 10 27001 20261005 20261007 0 840,1200 120"),
            (("arena", "10", "10"), None, "TKEKLE arena 10 10 20261005 20261007 0 840,1200 120"),
            (("bonus", "20", "999"), None, "TKEKLE bonus 20 1 20261005 20261007 0 840,1200 120"),
            (("kacak", "abc", "def", " 05/10 ", "5.10", "20:00,14:00"), None,
             "TKEKLE kacak 0 0 20261005 20261005 0 840,1200 120"),
            (("balik", "", "", "01.10", "01.10", "14.00;20"), "2 etkinlik  ·  ilk Per 01.10 14:00  ·  son Per 01.10",
             "TKEKLE balik 0 0 20261001 20261001 0 840,1200 120"),
            (("balik", "", "", "01.10", "01.10", "10:00 "
                                                 "20:00"), "1 etkinlik (1 geçmiş)  ·  ilk Per 01.10 20:00  ·  son Per "
                                                           "01.10",
             "TKEKLE balik 0 0 20261001 20261001 0 600,1200 120"),
            (("balik", "", "", "30.09", "30.09", "20:00", "10080"), "1 gün  ·  ilk Per 30.09 20:00  ·  son Per 30.09",
             "TKEKLE balik 0 0 20270930 20270930 0 1200 10080"),
            (("balik", "", "", "20.12", "05.01", "20:00", "1440"), None, "TKEKLE balik 0 0 20261220 20270105 0 1200 "
                                                                         "1440"),
            (("balik", "", "", "05.10", "06.12", "00:05"), None, "TKEKLE balik 0 0 20261005 20261206 0 5 120"),
            (("balik", "", "", "05.10", "06.10", "14:00 20:00", "360"), None,
             "TKEKLE balik 0 0 20261005 20261006 0 840,1200 360"),
            (("balik", "", "", "03.10", "09.10", "20:00", "120", 1), "5 gün  ·  ilk Pzt 05.10 20:00  ·  son Cum 09.10",
             "TKEKLE balik 0 0 20261003 20261009 1 1200 120"),
            (("balik", "", "", "03.10", "09.10", "20:00", "120", 2), "2 gün  ·  ilk Cmt 03.10 20:00  ·  son Paz 04.10",
             "TKEKLE balik 0 0 20261003 20261009 2 1200 120"),
        )
        for arguments, preview, command in cases:
            with self.subTest(arguments=arguments):
                valid, text, sent = self.form(*arguments)
                self.assertEqual((valid, sent), (True, command))
                if preview is not None:
                    self.assertEqual(text, preview)

    def test_an_occurrence_at_this_very_second_is_past(self):
        self.assertEqual(self.form("balik", "", "", "01.10", "01.10", "12:00 20:00")[1][:21], "1 etkinlik (1 geçmiş)")

    def test_choices_step_round_and_the_event_refills_the_form(self):
        w = self.window
        w.Kaydir(-1)
        self.assertEqual((w.sira, w.s["ad"].GetText(), w.s["p1"].IsShow()), (14, shown("Kaçak"), False))
        w.Kaydir(-1)
        self.assertEqual((w.s["p1ad"].GetText(), w.s["p1"].GetText(), w.s["p2"].GetText()), ("Min Sv ", "1", "105"))
        w.Kaydir(-2)
        self.assertEqual((w.s["p1"].GetText(), w.s["p2"].IsShow(), w.s["bileri"].IsShow()), ("10", False, True))
        self.assertEqual(w.s["bonusad"].GetText(), "Canavar")
        for _ in range(5):
            w.BonusKaydir(1)
        self.assertEqual(w.s["bonusad"].GetText(), "Zave")
        w.BonusKaydir(1)
        self.assertEqual(w.bonus, 1)
        w.Kaydir(-10)
        self.assertEqual((w.s["ad"].GetText(), w.s["p1"].GetText(), w.bonus), (shown("Lolipop"), "5", 1))
        w.GunKaydir(-1)
        self.assertEqual(w.s["gunad"].GetText(), "Hafta sonu")

    def test_typing_redraws_the_preview_within_a_quarter_second_and_each_minute(self):
        w = self.window
        w.OnUpdate()
        w.s["saat"].SetText("yok")
        self.clock.now += 0.2
        w.OnUpdate()
        self.assertTrue(w.oniz[0])
        self.clock.now += 0.05
        w.OnUpdate()
        self.assertEqual(w.oniz[1], panel.MESAJLAR["hata_saat_liste"])
        w.s["saat"].SetText("12:01")
        w.s["bas"].SetText("01.10")
        w.s["bit"].SetText("01.10")
        self.clock.now += 0.25
        w.OnUpdate()
        self.assertTrue(w.oniz[0])
        self.stamp += 60
        self.clock.now += 0.25
        w.OnUpdate()
        self.assertEqual(w.oniz[1], panel.MESAJLAR["takvim_gecmis"])

    def test_planning_sends_once_and_queues_one_repeat(self):
        w = self.window
        given = colours(w.mesajYazi)
        self.form("balik", "", "", "05.10", "07.10", "yok")
        w.Planla()
        self.assertEqual((w.sonMesaj, given[-1], panel._bekleyen),
                         (panel.MESAJLAR["hata_saat_liste"], panel.TURUNCU, None))
        w.Planla()
        self.form("balik")
        w.Planla()
        self.assertEqual(w.sonMesaj, panel.MESAJLAR["mektup"])
        self.assertEqual(w.sonSaatAdet, 1)
        panel.IndexAyarla("4")
        w.Planla()
        self.assertEqual((w.sonMesaj, panel._bekleyen, w.sonSaatAdet),
                         (panel.MESAJLAR["gonderildi"], "TKEKLE balik 0 0 20261005 20261007 0 840,1200 120", 2))
        w.Planla()
        w.Planla()
        self.assertEqual((w.sonMesaj, len(panel._tk_kuyruk)), (panel.MESAJLAR["takvim_sirada"], 1))
        panel.TakvimTamam("6", "57", "2026_10_05")
        self.assertEqual((w.sonMesaj, given[-1], w.yeniPlan),
                         ("Plan kuruldu: 6 etkinlik, ilk 2026 10 05", panel.YESIL, 57))


class CalendarListTest(CalendarFixture):
    def test_rows_show_event_summary_time_dates_scope_and_state(self):
        m = self.window
        records = (
            (slot(ac=1, gc=1, kd=30), "AÇILMADI!", panel.TURUNCU),
            (slot(ac=1, kd=30), "ŞU AN AÇIK · 18 dk", panel.YESIL),
            (slot(top=8, yp=6, ka=2), "Bitti, 2 AÇILMADI", panel.TURUNCU),
            (slot(top=8, yp=8), "Bitti, 8/8 yapıldı", panel.GRI),
            (slot(top=8, yp=2, ka=1), "1 AÇILMADI", panel.TURUNCU),
            (slot(top=8, yp=2), "2/8 yapıldı", panel.BEJ),
            (slot(k=-12, tr="05.10-05.10", top=1), "bekliyor", panel.BEJ),
        )
        for record, state, colour in records:
            with self.subTest(record=record):
                self.receive(record)
                given = colours(m.satirlar[0][1])
                self.clock.now += 12 * 60
                m.ListeDoldur()
                scope = "panelden" if record[0] == -12 else "%d gün" % record[8]
                dates = "05.10" if record[0] == -12 else "05.10 - 07.10"
                self.assertEqual(self.rows()[0][1], shown("%s · %s · %s" % (dates, scope, state)))
                self.assertEqual(given, [colour])
                self.assertEqual(
                    self.rows()[0][2:], (record[0] != -12, state not in ("Bitti, 2 AÇILMADI", "Bitti, 8/8 yapıldı"))
                )
        self.assertEqual(self.rows()[0][0], shown("EXP +%100  Akşam  20:00  1 sa 30 dk"))

    def test_titles_and_long_status_lines(self):
        cases = ((slot(kod="drop", tp=27001, pc=10, sa=300, su=2880), "Drop E27001 %10  Sabah  05:00  2 gün"),
                 (slot(kod="bonus", tp=64, vl=10, sa=720, su=1500), "Bonus Saldırı +10  Öğle  12:00  1 g 1 sa"),
                 (slot(kod="balik", sa=0, su=45), "Balık  Gece  00:00  45 dk"),
                 (slot(kod="yeni", vl=150, su=60), "yeni %1.5  Akşam  20:00  1 saat"))
        for record, title in cases:
            with self.subTest(title=title):
                self.receive(record)
                self.assertEqual(self.rows()[0][0], shown(title))
        self.receive(slot(tr="05.10.2026-07.10.2026", top=180, yp=2, ka=11))
        self.assertEqual(self.rows()[0][1], shown("05.10.2026-07.10.2026 · 180 gün · 11 AÇILMADI"))
        self.receive(slot(tr="05.10.2026-07.10.2026", top=18, yp=2, ka=1))
        self.assertEqual(self.rows()[0][1], shown("05.10.2026 - 07.10.2026 · 18 gün · 1 AÇILMADI"))

    def test_pages_counters_and_the_new_plan_page(self):
        w = self.window
        records = [slot(k="%d:1" % (40 + n)) for n in range(10)] + [slot(k="57:3", yp=5, top=5)]
        self.receive(*records)
        self.assertEqual((w.s["liste"].GetText(), w.s["sayfa"].GetText()), ("Planlar: 10 aktif, 1 biten", "1/3"))
        w.Sayfa(-1)
        self.assertEqual(w.sayfa, 0)
        w.Sayfa(5)
        self.assertEqual((w.s["sayfa"].GetText(), [row[0] != "" for row in self.rows()]),
                         ("3/3", [True, False, False, False, False]))
        self.assertEqual(self.rows()[1], ("", "", False, False))
        w.Sayfa(-2)
        w.yeniPlan = 57
        w.ListeDoldur()
        self.assertEqual((w.sayfa, w.yeniPlan), (2, 0))
        w.yeniPlan = 99
        w.ListeDoldur()
        self.assertEqual(w.yeniPlan, 99)
        self.receive()
        self.assertEqual((w.s["liste"].GetText(), w.s["sayfa"].GetText()), ("Planlar: 0 aktif, 0 biten", "1/1"))

    def test_the_automatic_refresh_comes_once_per_list(self):
        w = self.window
        self.clock.now = 1000.0
        self.receive(slot(ss=0), slot(ss=900), slot(ss=600), slot(ss=-5))
        self.assertEqual(w.otoYenile, 1625.0)
        panel.IndexAyarla("2")
        self.clock.now = 1624.9
        w.OnUpdate()
        self.assertIsNone(panel._bekleyen)
        self.clock.now = 1625.0
        w.OnUpdate()
        self.assertEqual(panel._bekleyen, "TKLISTE")
        panel.KomutIstendi()
        w.ListeDoldur()
        self.clock.now = 1700.0
        w.OnUpdate()
        self.assertEqual((w.otoYenile, panel._bekleyen), (0.0, None))
        for seconds in (0, 21600):
            self.receive(slot(ss=seconds))
            self.assertEqual(w.otoYenile, 0.0)

    def test_refreshes_wait_their_time_and_closing_drops_them(self):
        w = self.window
        panel.IndexAyarla("2")
        w.YenileIste()
        w.otoYenile = self.clock.now + 1.5
        self.clock.now += 1.5
        w.OnUpdate()
        self.assertEqual((panel._bekleyen, w.yenile, len(panel._tk_kuyruk)), ("TKLISTE", 0.0, 0))
        w.OnUpdate()
        self.assertEqual((w.otoYenile, len(panel._tk_kuyruk)), (0.0, 1))
        panel.KomutIstendi()
        w.OnUpdate()
        self.assertEqual((panel._bekleyen, w.sonMesaj), ("TKLISTE", ""))
        panel.KomutIstendi()
        w.YenileIste()
        w.Close()
        self.clock.now += 2.0
        w.OnUpdate()
        self.assertIsNone(panel._bekleyen)

    def test_the_refresh_button_and_the_list_arrival(self):
        w = self.window
        panel.IndexAyarla("2")
        w.Yenile()
        self.assertEqual(w.sonMesaj, panel.MESAJLAR["gonderildi"])
        w.Yenile()
        w.Yenile()
        self.assertEqual((w.sonMesaj, len(panel._tk_kuyruk)), (panel.MESAJLAR["takvim_sirada"], 1))
        self.receive(slot())
        self.assertEqual(w.sonMesaj, panel.MESAJLAR["guncellendi"])
        w.MesajYaz("İptal edildi: 1 gün silindi.")
        self.receive(slot())
        self.assertEqual(w.sonMesaj, "İptal edildi: 1 gün silindi.")

    def test_cancelling_asks_then_sends_the_plan_key_or_the_day_number(self):
        w = self.window
        panel.IndexAyarla("2")
        self.receive(slot(k="57:1", top=5), slot(k=-12, kod="drop", ac=1, top=1), slot(k="58:1", ac=1, top=5, yp=1),
                     slot(k="59:1", kod="Uzun_bir_etkinlik_adi_burada_olur"))
        cases = ((0, "EXP Akşam 20:00 iptal edilsin mi?", "Bekleyen 5 gün silinir.", "TKIPTAL 57:1"),
                 (1, "Drop Akşam 20:00 iptal edilsin mi?", "Açık etkinlik kapanır, duyuru yapılır.", "TKSIL 12"),
                 (2, "EXP Akşam 20:00 iptal edilsin mi?", "3 gün silinir, açık olan kapanır.", "TKIPTAL 58:1"),
                 (3, "Uzun_bir_etkinlik_adi_burada_olur 20:00 iptal edilsin "
                     "mi?", "Bekleyen 5 gün silinir.", "TKIPTAL 59:1"))
        texts = []
        for row, first, second, command in cases:
            with self.subTest(row=row):
                with overridden(panel._Soru2_105, SetText1=lambda this, text: texts.append(text),
                                SetText2=lambda this, text: texts.append(text)):
                    w.Iptal(row)
                self.assertEqual(texts[-2:], [first, second])
                self.assertTrue(w.soru.IsShow())
                w.IptalEvet()
                self.assertEqual((panel._bekleyen, w.iptalAnahtar, w.soru.IsShow()), (command, 0, False))
                panel.KomutIstendi()
        w.Iptal(0)
        w.IptalHayir()
        w.IptalEvet()
        self.assertIsNone(panel._bekleyen)
        w.Iptal(4)
        self.assertEqual(w.iptalAnahtar, 0)

    def test_closing_closes_the_question_and_the_day_window(self):
        w = self.window
        self.receive(slot())
        w.Gunler(0)
        w.Iptal(0)
        day = panel._pencereler["takvimgun"]
        self.assertTrue(w.OnPressEscapeKey())
        self.assertEqual((w.IsShow(), day.IsShow(), w.soru.IsShow()), (False, False, False))
        panel.Kapat()
        self.assertEqual((w.s, w.satirlar, w.parcalar, w.soru), ({}, [], [], None))

    def test_the_days_button_opens_the_day_window_beside_the_calendar(self):
        w = self.window
        panel.IndexAyarla("2")
        self.receive(slot(k=-4), slot(k="57:1"))
        w.Gunler(0)
        w.Gunler(7)
        self.assertNotIn("takvimgun", panel._pencereler)
        for x, screen, expected in ((100, 1280, 586), (700, 1280, 254), (100, 1000, 0)):
            with self.subTest(x=x, screen=screen), overridden(panel.wndMgr, GetScreenWidth=lambda: screen):
                w.SetPosition(x, 50)
                w.Gunler(1)
                day = panel._pencereler["takvimgun"]
                self.assertEqual(day.GetGlobalPosition(), (expected, 50))
                self.assertTrue(day.IsShow())
                panel.KomutIstendi()
        self.assertEqual(self.net.inputs, ["TKGUN 57:1"] * 3)
        self.assertEqual(day.slot[0], "57:1")

    def test_the_menu_entry_asks_for_the_schedule(self):
        panel.IndexAyarla("2")
        self.window.Close()
        panel.PencereAc("takvim")
        self.assertEqual((panel._bekleyen, self.window.IsShow(), self.window.sonMesaj),
                         ("TKLISTE", True, panel.MESAJLAR["gonderildi"]))


def day(no, state, ts="2026_10_05", hg=2, kd=0, ad="20:00", kp="22:00"):
    return (str(no), ts, str(hg), str(state), str(kd), ad, kp)


class DayWindowTest(CalendarFixture):
    def setUp(self):
        CalendarFixture.setUp(self)
        self.day = panel._Pencere("takvimgun")
        self.day.Open()

    def test_the_class_holds_only_its_width_rows_and_weekdays(self):
        names = [n for n in vars(panel.TakvimGunPenceresi) if n.isupper()]
        self.assertEqual((names, panel.TakvimGunPenceresi.HAFTA7[0]), (["GENISLIK", "SATIR", "HAFTA7"], "Paz"))

    def receive(self, key, days, following="0"):
        for record in days:
            panel.TakvimGun(*record)
        panel.TakvimGunSon(key, "x", following)

    def rows(self):
        return [(line.GetText(), button.ButtonText.GetText() if button.IsShow() else None)
                for line, button in self.day.satirlar]

    def test_the_title_names_the_plan(self):
        d = self.day
        self.assertEqual((d.GetWidth(), d.GetHeight()), (440, 388))
        cases = ((slot(kod="drop", sa=1230, gm=127), "Drop · Akşam 20:30 · Her gün"),
                 (slot(kod="drop", sa=1230, gm=0, top=1), "Drop · Akşam 20:30"),
                 (slot(kod="drop", sa=1230, gm=0, top=12), "Drop · Akşam 20:30 · 12 gün"),
                 (slot(kod="drop", sa=300, gm=62), "Drop · Sabah 05:00 · Hafta içi"),
                 (slot(kod="x" * 25, sa=1230, gm=127), "x" * 25 + " · Akşam 20:30"))
        for record, title in cases:
            with self.subTest(title=title):
                d.SlotAyarla(record)
                self.assertEqual((d.baslik.GetText(), d.sonMesaj), (shown(title), "..."))

    def test_the_first_page_is_the_first_day_with_an_action(self):
        d = self.day
        d.SlotAyarla(slot())
        self.receive("57:1", [day(n, 0 if n == 12 else 2) for n in range(23)])
        self.assertEqual(d.sayfaYazi.GetText(), "2/3")
        d.Sayfa(1)
        d.Sayfa(1)
        self.assertEqual(d.sayfaYazi.GetText(), "3/3")
        d.SlotAyarla(slot(k="58:1"))
        self.receive("58:1", [day(n, 2) for n in range(23)])
        self.assertEqual((d.sayfaYazi.GetText(), [row[0] == "" for row in self.rows()]),
                         ("3/3", [False] * 3 + [True] * 7))
        d.Sayfa(-5)
        self.assertEqual(d.sayfaYazi.GetText(), "1/3")
        self.receive("59:1", [day(1, 0)])
        self.assertEqual((d.sayfaYazi.GetText(), self.rows()[0]), ("1/1", ("", None)))

    def test_rows_show_weekday_date_and_state(self):
        d = self.day
        d.SlotAyarla(slot())
        self.clock.now = 2000.0
        self.receive("57:1", [day(1, 0, hg=1), day(2, 1, kd=45), day(3, 5, ts="05.10"), day(4, 6, hg=9),
                              day(5, 2, hg=7), day(6, 3), day(7, 4), day(8, 9)])
        self.clock.now += 10 * 60 + 59
        d.Doldur()
        self.assertEqual(
            self.rows()[:8],
            [
                (shown("Paz 2026 10-05  bekliyor"), "Sil"),
                (shown("Pzt 2026 10-05  AÇIK, 35 dk kaldı"), "Bitir"),
                (shown("05.10  açılıyor..."), "Bitir"),
                (shown(" 2026 10-05  AÇILMADI, kayıt yok"), "Bitir"),
                (shown("Cmt 2026 10-05  yapıldı 20:00-22:00"), None),
                (shown("Pzt 2026 10-05  açıldı 20:00, kapanmadı"), None),
                (shown("Pzt 2026 10-05  AÇILMADI (sunucu açmadı)"), None),
                (shown("Pzt 2026 10-05  AÇILMADI (sunucu açmadı)"), None),
            ],
        )
        self.clock.now += 50 * 60
        d.OnUpdate()
        self.assertEqual(self.rows()[1][0], shown("Pzt 2026 10-05  AÇIK, 0 dk kaldı"))

    def test_deleting_takes_a_second_click_within_three_seconds(self):
        d = self.day
        panel.IndexAyarla("2")
        d.SlotAyarla(slot())
        self.receive("57:1", [day(7, 0), day(8, 1), day(9, 2)])
        d.Sil(0)
        self.assertEqual((self.rows()[0][1], panel._bekleyen), ("Emin?", None))
        d.Sil(1)
        self.assertEqual((d.onay, self.rows()[1][1]), (8, "Emin?"))
        self.clock.now += 3.0
        d.Sil(1)
        self.assertEqual((panel._bekleyen, d.sonMesaj, self.rows()[
                         1][1]), ("TKSIL 8", panel.MESAJLAR["gonderildi"], "Bitir"))
        d.Sil(0)
        self.clock.now += 3.1
        d.Sil(0)
        self.assertEqual((d.onay, len(panel._tk_kuyruk)), (7, 0))
        self.clock.now += 3.1
        d.OnUpdate()
        self.assertEqual((d.onay, self.rows()[0][1]), (None, "Sil"))
        panel.KomutGonder("DURUM")
        d.Sil(0)
        d.Sil(0)
        self.assertEqual((d.sonMesaj, panel._tk_kuyruk[-1][0]), (panel.MESAJLAR["takvim_sirada"], "TKSIL 7"))
        d.Sil(2)
        d.Sil(5)
        self.assertEqual(len(panel._tk_kuyruk), 1)

    def test_a_list_end_sums_up_and_sets_the_automatic_refresh(self):
        d = self.day
        panel.IndexAyarla("2")
        given = colours(d.mesajYazi)
        d.SlotAyarla(slot())
        self.clock.now = 1000.0
        self.receive("57:1", [day(1, 2), day(2, 3), day(3, 0), day(4, 0)], "600")
        self.assertEqual((d.sonMesaj, given[-1], d.otoYenile), ("4 gün: 2 yapıldı, 2 bekliyor.", panel.SARI, 1625.0))
        self.receive("57:1", [day(1, 2), day(2, 4), day(3, 0)], "21600")
        self.assertEqual((d.sonMesaj, given[-1], d.otoYenile),
                         ("3 gün: 1 yapıldı, 1 bekliyor, 1 AÇILMADI.", panel.TURUNCU, 0.0))
        d.otoYenile = 1625.0
        self.clock.now = 1625.0
        d.OnUpdate()
        self.assertEqual((panel._bekleyen, d.sonMesaj), ("TKGUN 57:1", "3 gün: 1 yapıldı, 1 bekliyor, 1 AÇILMADI."))
        panel.KomutIstendi()
        d.Yenile()
        self.assertEqual(d.sonMesaj, panel.MESAJLAR["gonderildi"])
        d.Yenile()
        d.Yenile()
        self.assertEqual((d.sonMesaj, len(panel._tk_kuyruk)), (panel.MESAJLAR["takvim_sirada"], 1))

    def test_closing_drops_the_confirmation_and_the_refreshes(self):
        d = self.day
        panel.IndexAyarla("2")
        d.SlotAyarla(slot())
        self.receive("57:1", [day(7, 0)])
        d.Sil(0)
        d.YenileIste()
        d.Close()
        self.clock.now += 2.0
        d.OnUpdate()
        self.assertEqual((d.onay, panel._bekleyen), (None, None))
        panel.Kapat()
        self.assertEqual((d.satirlar, d.parcalar), ([], []))


if __name__ == "__main__":
    unittest.main()
