"""The arena window of the event panel: ArenaPenceresi.

A fragment of uietkinlikpaneli: uietkinlikpaneli imports it where these names stood and re-exports every one, so
scripts import them through uietkinlikpaneli; its classes keep uietkinlikpaneli as their module. Its code reaches the
engine modules and every name of uietkinlikpaneli through the alias panel, so that a test that replaces one there is
seen here too.
"""
import uietkinlikpaneli as panel


class ArenaPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 440

    def __init__(self):
        panel._Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.sonMesaj = ""
        self.yukleSaat = 0.0
        self.yenileSaatleri = []
        self.bekleyenNe = None
        self.soru = None
        self.soruNe = None
        kacis = panel.ui.__mem_func__(self.Close)
        self.SetSize(self.GENISLIK, 372)
        self.SetCenterPosition()
        self.SetTitleName("Sorel2 Arenası")
        self.SetCloseEvent(kacis)
        p = self.parcalar

        def yazi(varek, x, y, renk, yazitipi=panel.YAZI):
            parca = panel._Yazi(self, varek, x, y, renk, yazitipi)
            p.append(parca)
            return parca

        def kutu(x, y, genislik, azami, deger):
            cerceve, satir = panel._Kutu(self, x, y, genislik, azami, deger, kacis)
            p.append(cerceve)
            return satir

        def dugme(varek, x, y, boy, olay):
            parca = panel._Dugme(self, varek, x, y, boy, panel.ui.__mem_func__(olay))
            p.append(parca)
            return parca

        p.append(panel._Ince(self, 10, 38, 420, 62))
        yazi("Durum", 24, 48, panel.BEJ)
        self.durumYazi = panel._Yazi(self, "...", 90, 48, panel.GRI)
        yazi("Sırada", 24, 72, panel.BEJ)
        self.kuyrukYazi = panel._Yazi(self, "...", 90, 72, panel.GRI)
        p.append(panel._Ince(self, 10, 106, 420, 70))
        yazi("Etkinlik (aç / kapat)", 24, 116, panel.BASLIK_RENK)
        dugme("Aç", 296, 113, "middle", self.Baslat)
        dugme("Kapat", 362, 113, "middle", self.BitirSor)
        yazi("Min Sv", 24, 147, panel.BEJ)
        self.minYazi = kutu(74, 144, 38, 3, "1")
        yazi("Max Sv", 126, 147, panel.BEJ)
        self.maxYazi = kutu(178, 144, 38, 3, "105")
        yazi("Süre (dk)", 232, 147, panel.BEJ)
        self.sureYazi = kutu(296, 144, 50, 5, "60")
        yazi("1 - 105", 356, 148, panel.SONUK, panel.YAZI_KUCUK)
        p.append(panel._Ince(self, 10, 182, 420, 126))
        yazi("Maç ayarları", 24, 192, panel.BASLIK_RENK)
        yazi("Maç için oyuncu", 24, 221, panel.BEJ)
        self.kadroYazi = kutu(172, 218, 38, 2, "")
        yazi("(1 - %d)" % panel.ARENA_KADRO_MAX, 218, 222, panel.SONUK, panel.YAZI_KUCUK)
        dugme("Kaydet", 362, 217, "middle", self.KadroKaydet)
        yazi("Seviye farkı ±", 24, 251, panel.BEJ)
        self.farkYazi = kutu(172, 248, 38, 3, "")
        yazi("(0 = kapalı)", 218, 252, panel.SONUK, panel.YAZI_KUCUK)
        dugme("Kaydet", 362, 247, "middle", self.FarkKaydet)
        yazi("Aynı anda en çok", 24, 281, panel.BEJ)
        self.sinirYazi = kutu(172, 278, 38, 4, "")
        yazi("oyuncu  (0 = sınırsız)", 218, 282, panel.SONUK, panel.YAZI_KUCUK)
        dugme("Kaydet", 362, 277, "middle", self.SinirKaydet)
        self.mesajYazi = panel._Yazi(self, "", 18, 316, panel.SARI, panel.YAZI_ORTA)
        dugme("Yenile", 18, 340, "middle", self.Yukle)
        basla = dugme("Sıradakilerle hemen başlat", 0, 338, "xlarge", self.MacSor)
        basla.SetPosition(self.GENISLIK - 18 - basla.GetWidth(), 338)
        bitir = dugme("Maçı bitir", 0, 340, "large", self.MacBitirSor)
        bitir.SetPosition(self.GENISLIK - 18 - basla.GetWidth() - 8 - bitir.GetWidth(), 340)

    def __Kutular(self):
        return (self.minYazi, self.maxYazi, self.sureYazi, self.kadroYazi, self.farkYazi, self.sinirYazi)

    def Yukle(self, sessiz=False):
        self.yukleSaat = panel.app.GetTime()
        panel.net.SendChatPacket("/ff_gm panel")
        if not sessiz:
            self.MesajYaz(panel.MESAJLAR["gonderildi"])

    def SonraYenile(self, sn):
        self.yenileSaatleri.append(panel.app.GetTime() + sn)

    def SunucudanGeldi(self):
        self.yukleSaat = 0.0
        if not panel._arena:
            return
        acik, enaz, encok, kalan, kadro, fark, kuyruk, mac, sinir, arenada = panel._arena
        if acik:
            ek = "  (kalan %s)" % panel._SureYazi(kalan) if kalan > 0 else ""
            self.durumYazi.SetText("AÇIK  Sv %d-%d%s" % (enaz, encok, ek))
            self.durumYazi.SetPackedFontColor(panel.YESIL)
            if not self.minYazi.IsFocus() and not self.maxYazi.IsFocus():
                self.minYazi.SetText("%d" % enaz)
                self.maxYazi.SetText("%d" % encok)
        else:
            self.durumYazi.SetText("KAPALI")
            self.durumYazi.SetPackedFontColor(panel.TURUNCU)
        if arenada >= 0:
            self.kuyrukYazi.SetText("%d kişi  ·  süren maç: %d  ·  arenada: %d / %s"
                                    % (kuyruk, mac, arenada, "%d" % sinir if sinir > 0 else "sınırsız"))
        else:
            self.kuyrukYazi.SetText("%d kişi  ·  süren maç: %d" % (kuyruk, mac))
        self.kuyrukYazi.SetPackedFontColor(panel.BEJ)
        if not self.kadroYazi.IsFocus():
            self.kadroYazi.SetText("%d" % kadro)
        if not self.farkYazi.IsFocus():
            self.farkYazi.SetText("%d" % fark)
        if not self.sinirYazi.IsFocus() and sinir >= 0:
            self.sinirYazi.SetText("%d" % sinir)
        ne, self.bekleyenNe = self.bekleyenNe, None
        if ne == "kadro":
            self.MesajYaz("Kaydedildi: maç %d oyuncuyla başlar." % kadro)
        elif ne == "fark":
            self.MesajYaz("Kaydedildi: seviye farkı %s." % ("±%d" % fark if fark > 0 else "kapalı"))
        elif ne == "sinir":
            if sinir > 0:
                self.MesajYaz("Kaydedildi: aynı anda en çok %d oyuncu." % sinir)
            else:
                self.MesajYaz("Kaydedildi: oyuncu sınırı yok.")
        elif self.sonMesaj == panel.MESAJLAR["gonderildi"]:
            self.MesajYaz(panel.MESAJLAR["guncellendi"])

    def Baslat(self):
        sure = panel._LeylaSayi(self.sureYazi.GetText())
        enaz = panel._LeylaSayi(self.minYazi.GetText())
        encok = panel._LeylaSayi(self.maxYazi.GetText())
        if sure is None or not 1 <= sure <= 10080:
            self.MesajYaz(panel.MESAJLAR["hata_sure"], panel.TURUNCU)
            return
        if enaz is None or encok is None or not 1 <= enaz <= encok <= 105:
            self.MesajYaz("Seviye 1 - 105 olmalı; Min, Max'tan büyük olamaz.", panel.TURUNCU)
            return
        panel._girdi["arena"] = ("%d" % sure, "%d" % enaz, "%d" % encok)
        if not panel.KomutGonder("AC arena %d %d %d" % (sure, enaz, encok), self):
            return
        self.MesajYaz(panel.MESAJLAR["gonderildi"])
        self.SonraYenile(3.0)
        self.SonraYenile(22.0)

    def BitirSor(self):
        self.__Sor("bitir", "Sorel2 Arenası kapatılsın mı? (sıradakiler çıkarılır)")

    def __Ayar(self, kutu, enaz, encok, hata, komut, ne):
        deger = panel._LeylaSayi(kutu.GetText())
        if deger is None or not enaz <= deger <= encok:
            self.MesajYaz(hata % encok, panel.TURUNCU)
            return
        kutu.KillFocus()
        panel.net.SendChatPacket(komut % deger)
        self.bekleyenNe = ne
        self.MesajYaz(panel.MESAJLAR["gonderildi"])
        self.SonraYenile(1.0)

    def KadroKaydet(self):
        self.__Ayar(
            self.kadroYazi, 1, panel.ARENA_KADRO_MAX, "Maç için oyuncu 1 - %d olmalı.", "/ff_gm kadro %d", "kadro"
        )

    def FarkKaydet(self):
        self.__Ayar(
            self.farkYazi,
            0,
            panel.ARENA_FARK_MAX,
            "Seviye farkı 0 - %d olmalı (0 = kapalı).",
            "/ff_gm seviye %d",
            "fark",
        )

    def SinirKaydet(self):
        self.__Ayar(self.sinirYazi, 0, panel.ARENA_SINIR_MAX, "Oyuncu sınırı 0 - %d olmalı (0 = sınırsız).",
                    "/ff_gm sinir %d", "sinir")

    def MacSor(self):
        if panel._arena and not panel._arena[0]:
            self.MesajYaz("Önce etkinliği aç (yukarıda Aç).", panel.TURUNCU)
            return
        self.__Sor("mac", "Sıradakilerle maç şimdi başlasın mı? (20 kişi beklenmez)")

    def MacBitirSor(self):
        self.__Sor("macbitir", "Süren maç şimdi bitirilsin mi? (ödül verilmez)")

    def __Sor(self, ne, varek):
        if self.soru is None:
            self.soru = panel._Soru105()
            self.soru.SetAcceptEvent(panel.ui.__mem_func__(self.SoruEvet))
            self.soru.SetCancelEvent(panel.ui.__mem_func__(self.SoruHayir))
        self.soruNe = ne
        self.soru.SetText(varek)
        self.soru.Open()

    def SoruEvet(self):
        ne, self.soruNe = self.soruNe, None
        if self.soru is not None:
            self.soru.Close()
        if ne == "bitir":
            if panel.KomutGonder("KAPAT arena", self):
                self.MesajYaz(panel.MESAJLAR["gonderildi"])
                self.SonraYenile(3.0)
                self.SonraYenile(22.0)
        elif ne in ("mac", "macbitir"):
            panel.net.SendChatPacket("/ff_gm baslat" if ne == "mac" else "/ff_gm bitir")
            self.bekleyenNe = None
            self.MesajYaz(panel.MESAJLAR["gonderildi"])

    def SoruHayir(self):
        self.soruNe = None
        if self.soru is not None:
            self.soru.Close()

    def MesajYaz(self, varek, renk=panel.SARI):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)
        self.mesajYazi.SetPackedFontColor(renk)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for kutu in self.__Kutular():
            kutu.KillFocus()
        if self.soru is not None:
            self.soru.Close()
        self.yenileSaatleri = []
        self.Hide()

    def Temizle(self):
        self.Close()
        self.parcalar = []
        self.soru = None

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        panel.ZamanAsimi()
        simdi = panel.app.GetTime()
        if self.yenileSaatleri and simdi >= min(self.yenileSaatleri):
            self.yenileSaatleri = [t for t in self.yenileSaatleri if t > simdi]
            self.Yukle(True)
        # The state answer comes from the arena channel; five seconds without it means that channel is down.
        if self.yukleSaat and simdi - self.yukleSaat > 5.0:
            self.yukleSaat = 0.0
            self.bekleyenNe = None
            self.MesajYaz("Cevap gelmedi (arena kanalı CH99 kapalı olabilir).", panel.TURUNCU)


panel._SINIFLAR["arena"] = ArenaPenceresi
