"""The game master's command window of the event panel: KomutPenceresi.

A fragment of uietkinlikpaneli: uietkinlikpaneli imports it where these names stood and re-exports every one, so
scripts import them through uietkinlikpaneli; its classes keep uietkinlikpaneli as their module. Its code reaches the
engine modules and every name of uietkinlikpaneli through the alias panel, so that a test that replaces one there is
seen here too.
"""
import uietkinlikpaneli as panel


class KomutPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 480
    SATIR = 38
    VAREK_SATIRI = 98
    VAREK_KUTU_SATIR = 3

    def __init__(self, baslik, sekmeler, oyuncu, notu):
        panel._Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.sekmeler = sekmeler
        self.parcalar = []
        self.sekmeParca = []
        self.sekmeDugmeleri = []
        self.girdiler = []
        self.soru = None
        self.bekleyenKomut = None
        self.bekleyenTemizle = ()
        kapat = panel.ui.__mem_func__(self.Close)
        ust = 62 if len(sekmeler) > 1 else 38
        if oyuncu:
            ust += 48
        boylar = [[self.__Boy(s) for s in satirlar] for ad, satirlar in sekmeler]
        icerik = max([sum(b) + 16 for b in boylar]) if boylar else 0
        self.SetSize(self.GENISLIK, ust + icerik + 44)
        self.SetCenterPosition()
        self.SetTitleName(baslik)
        self.SetCloseEvent(kapat)
        if len(sekmeler) > 1:
            x = 14
            for i, (ad, satirlar) in enumerate(sekmeler):
                boy = "large"
                if len(sekmeler) > 5 and len(ad) <= (6 if len(sekmeler) > 6 else 5):
                    boy = "middle"
                dugme = panel._Dugme(self, ad, x, 38, boy, panel.ui.__mem_func__(
                    self.SekmeSec), (i,), panel.YAZI_ORTA, panel._Secim105,
                    panel.SEKME_DUGME)
                self.sekmeDugmeleri.append(dugme)
                x += dugme.GetWidth() + 3
        self.adYazi = None
        if oyuncu:
            cubuk = ust - 48
            self.parcalar.append(panel._Ince(self, 10, cubuk, 460, 44))
            self.parcalar.append(panel._Yazi(self, "Oyuncu adı", 24, cubuk + 14, panel.BEJ))
            cerceve, self.adYazi = panel._Kutu(self, 110, cubuk + 12, 150, 24, "", kapat)
            self.parcalar.append(cerceve)
            self.parcalar.append(
                panel._Dugme(
                    self,
                    "Online",
                    272,
                    cubuk + 11,
                    "middle",
                    panel.ui.__mem_func__(self.Gonder),
                    ("/user",),
                    panel.YAZI_ORTA,
                ),
            )
            self.parcalar.append(
                panel._Dugme(
                    self,
                    "Toplam Sayı",
                    338,
                    cubuk + 11,
                    "large",
                    panel.ui.__mem_func__(self.Gonder),
                    ("/who",),
                    panel.YAZI_ORTA,
                ),
            )
        self.parcalar.append(panel._Ince(self, 10, ust, 460, icerik))
        for t, (ad, satirlar) in enumerate(sekmeler):
            self.sekmeParca.append([])
            self.girdiler.append([])
            y = ust + 8
            for i, s in enumerate(satirlar):
                self.__SatirKur(t, i, s, 18, y, 444, boylar[t][i], kapat)
                y += boylar[t][i]
        self.mesajYazi = panel._Yazi(self, notu, 18, ust + icerik + 10, panel.SARI, panel.YAZI_ORTA)
        self.SekmeSec(0)

    def __VarekSatiri(self, s):
        return len(s[2]) == 1 and s[2][0][3] == "varek"

    def __Boy(self, s):
        return self.VAREK_SATIRI if self.__VarekSatiri(s) else self.SATIR

    def __SatirKur(self, t, i, s, x, y, w, h, kacis):
        parcalar = self.sekmeParca[t]
        if i % 2 == 0:
            parcalar.append(panel._Cubuk(self, x, y, w, h - 4, panel.SATIR_ZEMIN))
        parcalar.append(panel._Yazi(self, s[0], x + 8, y + 2, panel.BEJ))
        parcalar.append(panel._Yazi(self, s[1], x + 8, y + 18, panel.SONUK, panel.YAZI_KUCUK))
        varek = self.__VarekSatiri(s)
        satir = y + 34 if varek else y + 6
        sag = x + w - 6
        for k in range(len(s[3]) - 1, -1, -1):
            yazi = s[3][k][0]
            dugme = panel._Dugme(
                self,
                yazi,
                0,
                satir,
                "large" if len(yazi) > 8 else "middle",
                panel.ui.__mem_func__(self.Calistir),
                (t, i, k),
                panel.YAZI_ORTA,
            )
            sag -= dugme.GetWidth()
            dugme.SetPosition(sag, satir)
            sag -= 4
            parcalar.append(dugme)
        kutular = []
        if varek:
            cerceve, kutu = panel._Kutu(
                self, x + 8, satir, sag - 6 - (x + 8), 150, s[2][0][2], kacis, self.VAREK_KUTU_SATIR
            )
            parcalar.extend((cerceve, kutu))
            kutular.append(kutu)
        else:
            imlec = sag - 6
            for etiket, genislik, varsayilan, tur in reversed(s[2]):
                imlec -= genislik
                cerceve, kutu = panel._Kutu(
                    self, imlec, satir, genislik, 30 if tur == "kelime" else 12, varsayilan, kacis
                )
                parcalar.extend((cerceve, kutu))
                kutular.insert(0, kutu)
                if etiket:
                    yazi = panel._Yazi(self, etiket, 0, satir + 3, panel.GRI, panel.YAZI_KUCUK)
                    imlec = imlec - yazi.GetTextSize()[0] - 4
                    yazi.SetPosition(imlec, satir + 3)
                    parcalar.append(yazi)
                imlec -= 8
        self.girdiler[t].append(kutular)

    def SekmeSec(self, sekme):
        for i, dugme in enumerate(self.sekmeDugmeleri):
            if i == sekme:
                dugme.Down()
            else:
                dugme.SetUp()
        for t, parcalar in enumerate(self.sekmeParca):
            if t != sekme:
                for kutular in self.girdiler[t]:
                    for kutu in kutular:
                        kutu.KillFocus()
            for parca in parcalar:
                if t == sekme:
                    parca.Show()
                else:
                    parca.Hide()

    # Running a button -------------------------------------------------------------------------

    def Calistir(self, t, i, j):
        etiket, ipucu, alanlar, dugmeler = self.sekmeler[t][1][i]
        yazi, sablon, soru = dugmeler[j]
        degerler = []
        for k, (alan, genislik, varsayilan, tur) in enumerate(alanlar):
            metin = self.girdiler[t][i][k].GetText().strip()
            if tur == "sayi":
                metin = panel._OndalikTam(metin)
                if metin is None:
                    self.MesajYaz("%s: sayı gir (%s)." % (etiket, alan))
                    return
            if not metin or (tur == "kelime" and " " in metin):
                self.MesajYaz("%s: %s boş ya da boşluklü." % (etiket, alan or "varek"))
                return
            degerler.append(metin)
        ad = ""
        if "{ad}" in sablon:
            if self.adYazi is not None:
                ad = self.adYazi.GetText().strip()
            if not ad or " " in ad:
                self.MesajYaz("Önce oyuncu adını yaz.")
                return
        ben = panel.player.GetName() if "{ben}" in sablon else ""
        komut = panel._Doldur(sablon, degerler, ad, ben)
        temizle = tuple(self.girdiler[t][i][k] for k, alan in enumerate(alanlar) if alan[3] == "varek")
        if soru:
            self.__Onayla(panel._Doldur(soru, degerler, ad, ben), komut, temizle)
        else:
            self.__Yolla(komut, temizle)

    def __Yolla(self, komut, temizle):
        if komut.startswith("@"):
            kanal = komut[1:]
            if kanal.startswith("BAN "):
                panel._BanAdi(kanal.split(" ")[1])
            if panel.KomutGonder(kanal, self):
                self.MesajYaz(panel.MESAJLAR["gonderildi"])
        else:
            self.Gonder(komut)
        self.__Temizle(temizle)

    def __Temizle(self, kutular):
        for kutu in kutular:
            kutu.SetText("")
            kutu.KillFocus()

    def __Onayla(self, varek, komut, temizle=()):
        if self.soru is None:
            self.soru = panel._Soru105()
            self.soru.SetAcceptEvent(panel.ui.__mem_func__(self.OnayEvet))
            self.soru.SetCancelEvent(panel.ui.__mem_func__(self.OnayHayir))
        self.bekleyenKomut = komut
        self.bekleyenTemizle = temizle
        self.soru.SetText(varek)
        self.soru.Open()

    def OnayEvet(self):
        self.soru.Close()
        if self.bekleyenKomut:
            self.__Yolla(self.bekleyenKomut, self.bekleyenTemizle)
        self.bekleyenKomut = None
        self.bekleyenTemizle = ()

    def OnayHayir(self):
        self.soru.Close()
        self.bekleyenKomut = None
        self.bekleyenTemizle = ()

    def Gonder(self, komut):
        panel.net.SendChatPacket(komut)
        self.MesajYaz("Gönderildi: " + komut)

    def MesajYaz(self, varek):
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for satirlar in self.girdiler:
            for kutular in satirlar:
                for kutu in kutular:
                    kutu.KillFocus()
        if self.adYazi is not None:
            self.adYazi.KillFocus()
        if self.soru is not None:
            self.soru.Close()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.soru = None
        self.girdiler = []
        self.sekmeParca = []
        self.parcalar = []

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        panel.ZamanAsimi()
