"""The arena window of the event panel: ArenaPenceresi.

A fragment of uietkinlikpaneli: uietkinlikpaneli imports it where these names stood and re-exports every one, so
scripts import them through uietkinlikpaneli; its classes keep uietkinlikpaneli as their module. Its code reaches the
engine modules and every name of uietkinlikpaneli through uietkinlikpaneli, so that a test that replaces one there is
seen here too.
"""
import uietkinlikpaneli


class ArenaPenceresi(uietkinlikpaneli._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 440
    BEKLEME = 5.0

    def __init__(self):
        uietkinlikpaneli._Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.sonMesaj = ""
        self.yukleSaat = 0.0
        self.yenileSaatleri = []
        self.bekleyenNe = None
        self.soru = None
        self.soruNe = None
        kacis = uietkinlikpaneli.ui.__mem_func__(self.Close)
        self.SetSize(self.GENISLIK, 372)
        self.SetCenterPosition()
        self.SetTitleName("Sorel2 Arenası")
        self.SetCloseEvent(kacis)
        p = self.parcalar

        def yazi(varek, x, y, renk, yazitipi=uietkinlikpaneli.YAZI):
            parca = uietkinlikpaneli._Yazi(self, varek, x, y, renk, yazitipi)
            p.append(parca)
            return parca

        def kutu(x, y, genislik, azami, deger):
            cerceve, satir = uietkinlikpaneli._Kutu(self, x, y, genislik, azami, deger, kacis)
            p.append(cerceve)
            return satir

        def dugme(varek, x, y, boy, olay):
            parca = uietkinlikpaneli._Dugme(self, varek, x, y, boy, uietkinlikpaneli.ui.__mem_func__(olay))
            p.append(parca)
            return parca

        p.append(uietkinlikpaneli._Ince(self, 10, 38, 420, 62))
        yazi("Durum", 24, 48, uietkinlikpaneli.BEJ)
        self.durumYazi = uietkinlikpaneli._Yazi(self, "...", 90, 48, uietkinlikpaneli.GRI)
        yazi("Sırada", 24, 72, uietkinlikpaneli.BEJ)
        self.kuyrukYazi = uietkinlikpaneli._Yazi(self, "...", 90, 72, uietkinlikpaneli.GRI)
        p.append(uietkinlikpaneli._Ince(self, 10, 106, 420, 70))
        yazi("Etkinlik (aç / kapat)", 24, 116, uietkinlikpaneli.BASLIK_RENK)
        dugme("Aç", 296, 113, "middle", self.Baslat)
        dugme("Kapat", 362, 113, "middle", self.BitirSor)
        yazi("Min Sv", 24, 147, uietkinlikpaneli.BEJ)
        self.minYazi = kutu(74, 144, 38, 3, "1")
        yazi("Max Sv", 126, 147, uietkinlikpaneli.BEJ)
        self.maxYazi = kutu(178, 144, 38, 3, "105")
        yazi("Süre (dk)", 232, 147, uietkinlikpaneli.BEJ)
        self.sureYazi = kutu(296, 144, 50, 5, "60")
        yazi("1 - 105", 356, 148, uietkinlikpaneli.SONUK, uietkinlikpaneli.YAZI_KUCUK)
        p.append(uietkinlikpaneli._Ince(self, 10, 182, 420, 126))
        yazi("Maç ayarları", 24, 192, uietkinlikpaneli.BASLIK_RENK)
        yazi("Maç için oyuncu", 24, 221, uietkinlikpaneli.BEJ)
        self.kadroYazi = kutu(172, 218, 38, 2, "")
        yazi(
    "(1 - %d)" %
    uietkinlikpaneli.ARENA_KADRO_MAX,
    218,
    222,
    uietkinlikpaneli.SONUK,
     uietkinlikpaneli.YAZI_KUCUK)
        dugme("Kaydet", 362, 217, "middle", self.KadroKaydet)
        yazi("Seviye farkı ±", 24, 251, uietkinlikpaneli.BEJ)
        self.farkYazi = kutu(172, 248, 38, 3, "")
        yazi("(0 = kapalı)", 218, 252, uietkinlikpaneli.SONUK, uietkinlikpaneli.YAZI_KUCUK)
        dugme("Kaydet", 362, 247, "middle", self.FarkKaydet)
        yazi("Aynı anda en çok", 24, 281, uietkinlikpaneli.BEJ)
        self.sinirYazi = kutu(172, 278, 38, 4, "")
        yazi("oyuncu  (0 = sınırsız)", 218, 282, uietkinlikpaneli.SONUK, uietkinlikpaneli.YAZI_KUCUK)
        dugme("Kaydet", 362, 277, "middle", self.SinirKaydet)
        self.mesajYazi = uietkinlikpaneli._Yazi(self, "", 18, 316, uietkinlikpaneli.SARI, uietkinlikpaneli.YAZI_ORTA)
        dugme("Yenile", 18, 340, "middle", self.Yukle)
        basla = dugme("Sıradakilerle hemen başlat", 0, 338, "xlarge", self.MacSor)
        basla.SetPosition(self.GENISLIK - 18 - basla.GetWidth(), 338)
        bitir = dugme("Maçı bitir", 0, 340, "large", self.MacBitirSor)
        bitir.SetPosition(self.GENISLIK - 18 - basla.GetWidth() - 8 - bitir.GetWidth(), 340)

    def __Kutular(self):
        return (self.minYazi, self.maxYazi, self.sureYazi, self.kadroYazi, self.farkYazi, self.sinirYazi)

    def Yukle(self, sessiz=False):
        self.yukleSaat = uietkinlikpaneli.app.GetTime()
        uietkinlikpaneli.net.SendChatPacket("/ff_gm panel")
        if not sessiz:
            self.MesajYaz(uietkinlikpaneli.MESAJLAR["gonderildi"])

    def SonraYenile(self, sn):
        self.yenileSaatleri.append(uietkinlikpaneli.app.GetTime() + sn)

    def SunucudanGeldi(self):
        self.yukleSaat = 0.0
        if not uietkinlikpaneli._arena:
            return
        acik, enaz, encok, kalan, kadro, fark, kuyruk, mac, sinir, arenada = uietkinlikpaneli._arena
        if acik:
            ek = "  (kalan %s)" % uietkinlikpaneli._SureYazi(kalan) if kalan > 0 else ""
            self.durumYazi.SetText("AÇIK  Sv %d-%d%s" % (enaz, encok, ek))
            self.durumYazi.SetPackedFontColor(uietkinlikpaneli.YESIL)
            if not self.minYazi.IsFocus() and not self.maxYazi.IsFocus():
                self.minYazi.SetText("%d" % enaz)
                self.maxYazi.SetText("%d" % encok)
        else:
            self.durumYazi.SetText("KAPALI")
            self.durumYazi.SetPackedFontColor(uietkinlikpaneli.TURUNCU)
        if arenada >= 0:
            self.kuyrukYazi.SetText("%d kişi  ·  süren maç: %d  ·  arenada: %d / %s"
                                    % (kuyruk, mac, arenada, "%d" % sinir if sinir > 0 else "sınırsız"))
        else:
            self.kuyrukYazi.SetText("%d kişi  ·  süren maç: %d" % (kuyruk, mac))
        self.kuyrukYazi.SetPackedFontColor(uietkinlikpaneli.BEJ)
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
        elif self.sonMesaj == uietkinlikpaneli.MESAJLAR["gonderildi"]:
            self.MesajYaz(uietkinlikpaneli.MESAJLAR["guncellendi"])

    def Baslat(self):
        sure = uietkinlikpaneli._LeylaSayi(self.sureYazi.GetText())
        enaz = uietkinlikpaneli._LeylaSayi(self.minYazi.GetText())
        encok = uietkinlikpaneli._LeylaSayi(self.maxYazi.GetText())
        if sure is None or not 1 <= sure <= 10080:
            self.MesajYaz(uietkinlikpaneli.MESAJLAR["hata_sure"], uietkinlikpaneli.TURUNCU)
            return
        if enaz is None or encok is None or not 1 <= enaz <= encok <= 105:
            self.MesajYaz("Seviye 1 - 105 olmalı; Min, Max'tan büyük olamaz.", uietkinlikpaneli.TURUNCU)
            return
        uietkinlikpaneli._girdi["arena"] = ("%d" % sure, "%d" % enaz, "%d" % encok)
        if not uietkinlikpaneli.KomutGonder("AC arena %d %d %d" % (sure, enaz, encok), self):
            return
        self.MesajYaz(uietkinlikpaneli.MESAJLAR["gonderildi"])
        self.SonraYenile(3.0)
        self.SonraYenile(22.0)

    def BitirSor(self):
        self.__Sor("bitir", "Sorel2 Arenası kapatılsın mı? (sıradakiler çıkarılır)")

    def __Ayar(self, kutu, enaz, encok, hata, komut, ne):
        deger = uietkinlikpaneli._LeylaSayi(kutu.GetText())
        if deger is None or not enaz <= deger <= encok:
            self.MesajYaz(hata % encok, uietkinlikpaneli.TURUNCU)
            return
        kutu.KillFocus()
        uietkinlikpaneli.net.SendChatPacket(komut % deger)
        self.bekleyenNe = ne
        self.MesajYaz(uietkinlikpaneli.MESAJLAR["gonderildi"])
        self.SonraYenile(1.0)

    def KadroKaydet(self):
        self.__Ayar(
    self.kadroYazi,
    1,
    uietkinlikpaneli.ARENA_KADRO_MAX,
    "Maç için oyuncu 1 - %d olmalı.",
    "/ff_gm kadro %d",
     "kadro")

    def FarkKaydet(self):
        self.__Ayar(
    self.farkYazi,
    0,
    uietkinlikpaneli.ARENA_FARK_MAX,
    "Seviye farkı 0 - %d olmalı (0 = kapalı).",
    "/ff_gm seviye %d",
     "fark")

    def SinirKaydet(self):
        self.__Ayar(self.sinirYazi, 0, uietkinlikpaneli.ARENA_SINIR_MAX, "Oyuncu sınırı 0 - %d olmalı (0 = sınırsız).",
                    "/ff_gm sinir %d", "sinir")

    def MacSor(self):
        if uietkinlikpaneli._arena and not uietkinlikpaneli._arena[0]:
            self.MesajYaz("Önce etkinliği aç (yukarıda Aç).", uietkinlikpaneli.TURUNCU)
            return
        self.__Sor("mac", "Sıradakilerle maç şimdi başlasın mı? (20 kişi beklenmez)")

    def MacBitirSor(self):
        self.__Sor("macbitir", "Süren maç şimdi bitirilsin mi? (ödül verilmez)")

    def __Sor(self, ne, varek):
        if self.soru is None:
            self.soru = uietkinlikpaneli._Soru105()
            self.soru.SetAcceptEvent(uietkinlikpaneli.ui.__mem_func__(self.SoruEvet))
            self.soru.SetCancelEvent(uietkinlikpaneli.ui.__mem_func__(self.SoruHayir))
        self.soruNe = ne
        self.soru.SetText(varek)
        self.soru.Open()

    def SoruEvet(self):
        ne, self.soruNe = self.soruNe, None
        if self.soru is not None:
            self.soru.Close()
        if ne == "bitir":
            if uietkinlikpaneli.KomutGonder("KAPAT arena", self):
                self.MesajYaz(uietkinlikpaneli.MESAJLAR["gonderildi"])
                self.SonraYenile(3.0)
                self.SonraYenile(22.0)
        elif ne in ("mac", "macbitir"):
            uietkinlikpaneli.net.SendChatPacket("/ff_gm baslat" if ne == "mac" else "/ff_gm bitir")
            self.bekleyenNe = None
            self.MesajYaz(uietkinlikpaneli.MESAJLAR["gonderildi"])

    def SoruHayir(self):
        self.soruNe = None
        if self.soru is not None:
            self.soru.Close()

    def MesajYaz(self, varek, renk=uietkinlikpaneli.SARI):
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

    def OnUpdate(self):
        uietkinlikpaneli.ZamanAsimi()
        simdi = uietkinlikpaneli.app.GetTime()
        if self.yenileSaatleri and simdi >= min(self.yenileSaatleri):
            self.yenileSaatleri = [t for t in self.yenileSaatleri if t > simdi]
            self.Yukle(True)
        if self.yukleSaat and simdi - self.yukleSaat > self.BEKLEME:
            self.yukleSaat = 0.0
            self.bekleyenNe = None
            self.MesajYaz("Cevap gelmedi (arena kanalı CH99 kapalı olabilir).", uietkinlikpaneli.TURUNCU)


uietkinlikpaneli._SINIFLAR["arena"] = ArenaPenceresi
