"""The world event boards of the event panel: the world boss, fugitive, fugitive place and
blessing windows.

A fragment of uietkinlikpaneli: uietkinlikpaneli imports it where these names stood and re-exports every one, so
scripts import them through uietkinlikpaneli; its classes keep uietkinlikpaneli as their module. Its code reaches the
engine modules and every name of uietkinlikpaneli through the alias panel, so that a test that replaces one there is
seen here too.
"""
import uietkinlikpaneli as panel


class DunyaBossPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 480
    BLOK = 112

    def __init__(self):
        panel._Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.satirlar = []
        self.sonMesaj = ""
        kacis = panel.ui.__mem_func__(self.Close)
        ust = 38
        self.SetSize(self.GENISLIK, ust + len(panel.BOSSLAR) * (self.BLOK + 6) + 50)
        self.SetCenterPosition()
        self.SetTitleName("Dünya Bossu")
        self.SetCloseEvent(kacis)
        y = ust
        for i in range(len(panel.BOSSLAR)):
            self.__BlokKur(i, y, kacis)
            y += self.BLOK + 6
        self.mesajYazi = panel._Yazi(self, "", 18, y + 2, panel.SARI, panel.YAZI_ORTA)
        self.parcalar.append(
            panel._Yazi(
                self,
                "Kaydet: tüm kanallara hemen gider. Kapalı boss doğmaz.",
                18,
                y + 22,
                panel.SONUK,
                panel.YAZI_KUCUK,
            ),
        )
        self.Doldur()

    def __BlokKur(self, i, y, kacis):
        satir = panel.BOSSLAR[i]
        p = self.parcalar
        s = {}

        def kutu(x, yy, genislik, azami, anahtar):
            cerceve, s[anahtar] = panel._Kutu(self, x, yy, genislik, azami, "", kacis)
            p.append(cerceve)

        def dugme(varek, x, yy, boy, olay, *arg):
            p.append(panel._Dugme(self, varek, x, yy, boy, panel.ui.__mem_func__(olay), arg))

        p.append(panel._Ince(self, 10, y, 460, self.BLOK))
        p.append(panel._Yazi(self, satir[1], 24, y + 10, panel.BASLIK_RENK, panel.YAZI_BASLIK))
        p.append(panel._Yazi(self, satir[2], 24, y + 32, panel.SONUK, panel.YAZI_KUCUK))
        s["durum"] = panel._Yazi(self, "", 250, y + 13, panel.GRI, panel.YAZI)
        dugme("Aç", 322, y + 10, "middle", self.Ac, i)
        dugme("Kapat", 390, y + 10, "middle", self.Kapa, i)
        p.append(panel._Yazi(self, "Gün", 24, y + 55, panel.BEJ, panel.YAZI))
        dugme("<", 56, y + 52, "small", self.GunDegistir, i, -1)
        s["gunYazi"] = panel._Yazi(self, "", 150, y + 55, panel.BEJ, panel.YAZI, True)
        dugme(">", 201, y + 52, "small", self.GunDegistir, i, 1)
        p.append(panel._Yazi(self, "Saat", 262, y + 55, panel.BEJ, panel.YAZI))
        kutu(298, y + 52, 30, 2, "saat")
        p.append(panel._Yazi(self, ":", 332, y + 55, panel.BEJ, panel.YAZI))
        kutu(340, y + 52, 30, 2, "dk")
        p.append(panel._Yazi(self, "Can", 24, y + 85, panel.BEJ, panel.YAZI))
        kutu(56, y + 82, 104, 10, "can")
        p.append(panel._Yazi(self, "Yenileme", 172, y + 85, panel.BEJ, panel.YAZI))
        kutu(232, y + 82, 32, 3, "yuzde")
        p.append(panel._Yazi(self, "% her", 268, y + 85, panel.BEJ, panel.YAZI))
        kutu(304, y + 82, 36, 3, "sn")
        p.append(panel._Yazi(self, "sn", 344, y + 85, panel.BEJ, panel.YAZI))
        dugme("Kaydet", 372, y + 82, "large", self.Kaydet, i)
        s["gun"] = satir[3]
        self.satirlar.append(s)

    def Doldur(self):
        for i, s in enumerate(self.satirlar):
            bilinen, aktif, gun, saat, dk, can, yuzde, sn = panel._DBossDeger(i)
            s["gun"] = gun
            s["gunYazi"].SetText(panel.GUNLER[gun + 1])
            if not bilinen:
                s["durum"].SetText("...")
                s["durum"].SetPackedFontColor(panel.GRI)
            elif aktif:
                s["durum"].SetText("AÇIK")
                s["durum"].SetPackedFontColor(panel.YESIL)
            else:
                s["durum"].SetText("KAPALI")
                s["durum"].SetPackedFontColor(panel.TURUNCU)
            s["saat"].SetText("%02d" % saat)
            s["dk"].SetText("%02d" % dk)
            s["can"].SetText("%d" % can)
            s["yuzde"].SetText("%d" % yuzde)
            s["sn"].SetText("%d" % sn)

    def GunDegistir(self, i, yon):
        s = self.satirlar[i]
        s["gun"] = (s["gun"] + 1 + yon) % len(panel.GUNLER) - 1
        s["gunYazi"].SetText(panel.GUNLER[s["gun"] + 1])

    def Ac(self, i):
        self.__Kaydet(i, 1)

    def Kapa(self, i):
        self.__Kaydet(i, 0)

    def Kaydet(self, i):
        kayit = panel._dboss.get(panel.BOSSLAR[i][0])
        if kayit is None:
            self.MesajYaz(panel.MESAJLAR["cevapsiz"])
            return
        self.__Kaydet(i, kayit[0])

    def __Kaydet(self, i, aktif):
        vnum = panel.BOSSLAR[i][0]
        s = self.satirlar[i]
        sayilar = panel._Tamlar(*[s[k].GetText() for k in ("saat", "dk", "can", "yuzde", "sn")])
        if sayilar is None:
            self.MesajYaz(panel.MESAJLAR["hata_sayi"])
            return
        saat, dk, can, yuzde, sn = sayilar
        if not (0 <= saat <= 23 and 0 <= dk <= 59):
            self.MesajYaz(panel.MESAJLAR["hata_saat"])
            return
        if not 1 <= can <= 2000000000:
            self.MesajYaz(panel.MESAJLAR["hata_can"])
            return
        if not (0 <= yuzde <= 100 and 1 <= sn <= 255):
            self.MesajYaz(panel.MESAJLAR["hata_yenileme"])
            return
        gun = s["gun"]
        panel._dboss_yollanan[vnum] = (
            aktif, 1000000 + (gun + 1) * 10000 + saat * 100 + dk, can, yuzde * 1000 + sn)
        if panel.KomutGonder("DBAYAR %d %d %d %d %d %d %d %d" % (vnum, aktif, gun, saat, dk, can, yuzde, sn), self):
            self.MesajYaz(panel.MESAJLAR["gonderildi"])

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for s in self.satirlar:
            for anahtar in ("saat", "dk", "can", "yuzde", "sn"):
                s[anahtar].KillFocus()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.satirlar = []
        self.parcalar = []

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        panel.ZamanAsimi()


panel._SINIFLAR["dboss"] = DunyaBossPenceresi


# ---------------------------------------------------------------------------------------------
# Fugitive places window: asks the server through chat commands and refreshes itself.

class KacakYerPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 440
    SATIR = 10

    def __init__(self):
        panel._Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.satirlar = []
        self.parcalar = []
        self.sonMesaj = ""
        self.sonIstek = 0.0
        blok = 12 + self.SATIR * 26
        self.SetSize(self.GENISLIK, 38 + blok + 56)
        self.SetCenterPosition()
        self.SetTitleName("Kaçak Konumları")
        self.SetCloseEvent(panel.ui.__mem_func__(self.Close))
        self.parcalar.append(panel._Ince(self, 10, 38, self.GENISLIK - 20, blok))
        for i in range(self.SATIR):
            yazi = panel._Yazi(self, "", 22, 50 + 26 * i, panel.BEJ, panel.YAZI)
            dugme = panel._Dugme(
                self, "Git", self.GENISLIK - 86, 46 + 26 * i, "middle", panel.ui.__mem_func__(self.Git), (i,)
            )
            dugme.Hide()
            self.satirlar.append((yazi, dugme))
        alt = 38 + blok + 6
        self.mesajYazi = panel._Yazi(self, "", 18, alt + 3, panel.SARI, panel.YAZI_ORTA)
        self.parcalar.append(
            panel._Dugme(self, "Yenile", self.GENISLIK - 106, alt, "large", panel.ui.__mem_func__(self.Yenile))
        )
        self.parcalar.append(
            panel._Yazi(self, "Kaçak'lar Kanal 1'de; Git için CH1'de ol.", 18, alt + 28, panel.SONUK, panel.YAZI_KUCUK)
        )
        self.Doldur()

    def Doldur(self):
        gecen = int(panel.app.GetTime() - panel._kacak_yer_saat) if panel._kacak_yer_saat else 0
        for i, (yazi, dugme) in enumerate(self.satirlar):
            if i < len(panel._kacak_yer):
                slot, harita, x, y, kalan = panel._kacak_yer[i]
                dakika = max(0, kalan - gecen) // 60
                yazi.SetText("%d) %s  %d, %d  %d dk" % (i + 1, panel._KacakHaritaAdi(harita), x, y, dakika))
                dugme.Show()
            else:
                yazi.SetText("")
                dugme.Hide()
        if not panel._kacak_yer_saat:
            self.MesajYaz("...")
        elif not panel._kacak_yer:
            self.MesajYaz("Sahada Kaçak yok.")
        elif len(panel._kacak_yer) > self.SATIR:
            self.MesajYaz("%d Kaçak sahada (ilk %d; hepsi: /kacak nerede)." %
                          (len(panel._kacak_yer), self.SATIR))
        else:
            self.MesajYaz("%d Kaçak sahada." % len(panel._kacak_yer))

    def Git(self, i):
        if i < len(panel._kacak_yer):
            panel.net.SendChatPacket("/kacak git %d" % panel._kacak_yer[i][0])

    def Yenile(self):
        self.sonIstek = panel.app.GetTime()
        panel.net.SendChatPacket("/kacak nerede panel")

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        self.Hide()

    def Temizle(self):
        self.Close()
        self.satirlar = []
        self.parcalar = []

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        # The fugitives move on their own: the list is asked for again 15 seconds after the last request.
        if panel.app.GetTime() - self.sonIstek >= 15.0:
            self.Yenile()


panel._SINIFLAR["kacakyer"] = KacakYerPenceresi


def _YaninaKoy(pencere, ebeveyn):
    """Places the window beside its opener at the same top: right of it, or left of it when the
    screen ends first, never at a negative x."""
    x, y = ebeveyn.GetGlobalPosition()
    nx = x + ebeveyn.GetWidth() + 6
    if nx + pencere.GetWidth() > panel.wndMgr.GetScreenWidth():
        nx = max(x - pencere.GetWidth() - 6, 0)
    pencere.SetPosition(nx, y)


def _Goster(pencere, goster):
    if goster:
        pencere.Show()
    else:
        pencere.Hide()


def _KacakYerAc(ebeveyn):
    pencere = panel._Pencere("kacakyer")
    if ebeveyn is not None:
        panel._YaninaKoy(pencere, ebeveyn)
    pencere.Open()
    pencere.Yenile()


# ---------------------------------------------------------------------------------------------
# Fugitive event window

class KacakPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 480
    BLOK = 206

    def __init__(self):
        panel._Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.s = {}
        self.parcalar = []
        self.sonMesaj = ""
        self.haritaSira = 0
        kacis = panel.ui.__mem_func__(self.Close)
        self.SetSize(self.GENISLIK, 38 + self.BLOK + 6 + 50)
        self.SetCenterPosition()
        self.SetTitleName("Kaçak Etkinliği")
        self.SetCloseEvent(kacis)
        p, s = self.parcalar, self.s

        def yazi(varek, x, y, renk=None, yazitipi=panel.YAZI, orta=False):
            parca = panel._Yazi(self, varek, x, y, renk, yazitipi, orta)
            p.append(parca)
            return parca

        def kutu(anahtar, x, y, genislik, azami):
            cerceve, s[anahtar] = panel._Kutu(self, x, y, genislik, azami, "", kacis)
            p.append(cerceve)

        def dugme(varek, x, y, boy, olay, *arg):
            p.append(panel._Dugme(self, varek, x, y, boy, panel.ui.__mem_func__(olay), arg))

        p.append(panel._Ince(self, 10, 38, 460, self.BLOK))
        yazi("Kaçak", 24, 48, panel.BASLIK_RENK, panel.YAZI_BASLIK)
        yazi("CH1'de çıkar, bulan keser", 24, 70, panel.SONUK, panel.YAZI_KUCUK)
        s["durum"] = yazi("", 250, 51, panel.GRI)
        dugme("Aç", 322, 48, "middle", self.Ac)
        dugme("Kapat", 390, 48, "middle", self.Kapa)
        yazi("Her", 24, 93, panel.BEJ)
        kutu("pencere", 56, 90, 32, 2)
        yazi("saatte bir", 92, 93, panel.BEJ)
        yazi("Ön duyuru", 190, 93, panel.BEJ)
        kutu("onduyuru", 262, 90, 32, 2)
        yazi("dk (0 = yok)", 298, 93, panel.BEJ)
        yazi("Ömür", 24, 123, panel.BEJ)
        kutu("omur", 64, 120, 40, 3)
        yazi("dk", 108, 123, panel.BEJ)
        yazi("Saat", 190, 123, panel.BEJ)
        kutu("saat", 226, 120, 52, 5)
        yazi("(boş = rastgele)", 284, 123, panel.SONUK, panel.YAZI_KUCUK)
        yazi("Harita", 24, 153, panel.BEJ)
        dugme("<", 66, 150, "small", self.HaritaKaydir, -1)
        s["harita"] = yazi("", 204, 153, panel.SARI, panel.YAZI, True)
        dugme(">", 300, 150, "small", self.HaritaKaydir, 1)
        dugme("Kaydet", 372, 150, "large", self.Kaydet)
        s["sahada"] = yazi("", 24, 183, panel.GRI)
        yazi("Adet", 256, 183, panel.BEJ)
        kutu("adet", 294, 180, 28, 2)
        dugme("Şimdi Çıkar", 372, 180, "large", self.SimdiCikar)
        yazi("Sahadakilerin yeri ve Git (sadece GM)", 24, 213, panel.SONUK, panel.YAZI_KUCUK)
        dugme("Nerede?", 372, 210, "large", self.Nerede)
        self.mesajYazi = panel._Yazi(self, "", 18, 252, panel.SARI, panel.YAZI_ORTA)
        yazi("Saat boşsa rastgele an. Şimdi Çıkar seçili haritada çıkarır.",
             18, 272, panel.SONUK, panel.YAZI_KUCUK)
        self.Doldur()

    def Doldur(self):
        var, aktif, pencere, onduyuru, omur, canli, harita, saat, adet, sahada = panel._KacakDeger()
        s = self.s
        if not var:
            s["durum"].SetText("...")
            s["durum"].SetPackedFontColor(panel.GRI)
        elif aktif:
            s["durum"].SetText("AÇIK")
            s["durum"].SetPackedFontColor(panel.YESIL)
        else:
            s["durum"].SetText("KAPALI")
            s["durum"].SetPackedFontColor(panel.TURUNCU)
        s["pencere"].SetText("%d" % pencere)
        s["onduyuru"].SetText("%d" % onduyuru)
        s["omur"].SetText("%d" % omur)
        s["adet"].SetText("%d" % adet)
        s["saat"].SetText("%02d:%02d" % ((saat - 1) // 60, (saat - 1) % 60) if 1 <= saat <= 1440 else "")
        self.haritaSira = panel._KacakHaritaSira(harita)
        self.HaritaYaz()
        gecen = panel.app.GetGlobalTimeStamp() - canli if canli > 0 else -1
        if 0 <= gecen < omur * 60 and sahada != 0:
            if sahada > 1:
                metin = "Sahada: %d Kaçak (%d dk önce çıktı)" % (sahada, gecen // 60)
            else:
                metin = "Sahada: EVET (%d dk önce çıktı)" % (gecen // 60)
            renk = panel.YESIL
        else:
            metin = "Sahada: yok" if var else "Sahada: ..."
            renk = panel.GRI
        s["sahada"].SetText(metin)
        s["sahada"].SetPackedFontColor(renk)

    def HaritaYaz(self):
        self.s["harita"].SetText(panel.KACAK_HARITALAR[self.haritaSira][1])

    def HaritaKaydir(self, yon):
        self.haritaSira = (self.haritaSira + yon) % len(panel.KACAK_HARITALAR)
        self.HaritaYaz()

    def Ac(self):
        self.__Kaydet(1)

    def Kapa(self):
        self.__Kaydet(0)

    def Kaydet(self):
        if panel._kacak is None:
            self.MesajYaz(panel.MESAJLAR["cevapsiz"])
            return
        self.__Kaydet(panel._kacak[0])

    def __Kaydet(self, aktif):
        sayilar = panel._Tamlar(*[self.s[k].GetText() for k in ("pencere", "onduyuru", "omur", "adet")])
        if sayilar is None:
            self.MesajYaz(panel.MESAJLAR["hata_sayi"])
            return
        pencere, onduyuru, omur, adet = sayilar
        saat = panel._SaatCoz(self.s["saat"].GetText())
        if saat is None or not (1 <= pencere <= 48 and 0 <= onduyuru <= 60 and 1 <= omur <= 240 and 1 <= adet <= 20):
            self.MesajYaz(panel.MESAJLAR["hata_kacak"])
            return
        harita = panel.KACAK_HARITALAR[self.haritaSira][0]
        canli, sahada = (panel._kacak[4], panel._kacak[8]
                         ) if panel._kacak is not None else (0, -1)
        panel._kacak_yollanan = (aktif, pencere, onduyuru + 1, omur, canli, harita, saat, adet, sahada)
        if panel.KomutGonder("KCAYAR %d %d %d %d %d %d %d" %
                             (aktif, pencere, onduyuru, omur, harita, saat, adet), self):
            self.MesajYaz(panel.MESAJLAR["gonderildi"])

    def Nerede(self):
        panel._KacakYerAc(self)

    def SimdiCikar(self):
        adet = panel._LeylaSayi(self.s["adet"].GetText()) or 0
        if not 1 <= adet <= 20:
            self.MesajYaz(panel.MESAJLAR["hata_kacak"])
            return
        if panel.KomutGonder("KCSIMDI %d %d" % (panel.KACAK_HARITALAR[self.haritaSira][0], adet), self):
            self.MesajYaz(panel.MESAJLAR["gonderildi"])

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for anahtar in ("pencere", "onduyuru", "omur", "saat", "adet"):
            if anahtar in self.s:
                self.s[anahtar].KillFocus()
        self.Hide()

    def Temizle(self):
        self.Close()
        self.s = {}
        self.parcalar = []

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        panel.ZamanAsimi()


panel._SINIFLAR["kacak"] = KacakPenceresi


# ---------------------------------------------------------------------------------------------
# Rate room window: the EXP bonus whose flag moves from channel to channel.

class BereketPenceresi(panel._Pano105):
    __module__ = "uietkinlikpaneli"

    GENISLIK = 480
    BLOK = 166

    def __init__(self):
        panel._Pano105.__init__(self)
        self.AddFlag("movable")
        self.AddFlag("float")
        self.parcalar = []
        self.s = {}
        self.sonMesaj = ""
        self.yenile = 0.0
        self.sonSayac = 0.0
        kacis = panel.ui.__mem_func__(self.Close)
        self.SetSize(self.GENISLIK, 38 + self.BLOK + 6 + 50)
        self.SetCenterPosition()
        self.SetTitleName("Bereketli Oda")
        self.SetCloseEvent(kacis)
        p, s = self.parcalar, self.s

        def yazi(varek, x, y, renk, yazitipi=panel.YAZI):
            parca = panel._Yazi(self, varek, x, y, renk, yazitipi)
            p.append(parca)
            return parca

        def kutu(anahtar, x, y, genislik, azami):
            cerceve, s[anahtar] = panel._Kutu(self, x, y, genislik, azami, "", kacis)
            p.append(cerceve)

        p.append(panel._Ince(self, 10, 38, 460, self.BLOK))
        yazi("Bereketli Oda", 24, 48, panel.BASLIK_RENK, panel.YAZI_BASLIK)
        yazi("Örümcek Zindanı 2. Kat - bonus sadece bayrağın kanalında",
             24, 70, panel.SONUK, panel.YAZI_KUCUK)
        s["durum"] = yazi("", 250, 51, panel.GRI)
        p.append(panel._Dugme(self, "Aç", 322, 48, "middle", panel.ui.__mem_func__(self.Ac)))
        p.append(panel._Dugme(self, "Kapat", 390, 48, "middle", panel.ui.__mem_func__(self.Kapa)))
        yazi("Her", 24, 93, panel.BEJ)
        kutu("sure", 56, 90, 40, 3)
        yazi("saatte kanal değişir", 100, 93, panel.BEJ)
        yazi("EXP", 262, 93, panel.BEJ)
        kutu("yuzde", 294, 90, 36, 3)
        yazi("%", 334, 93, panel.BEJ)
        yazi("Bitiş", 24, 123, panel.BEJ)
        kutu("bitis", 64, 120, 32, 2)
        yazi("gün sonra kapanır (0 = süresiz)", 100, 123, panel.BEJ)
        p.append(panel._Dugme(self, "Kaydet", 372, 120, "large", panel.ui.__mem_func__(self.Kaydet)))
        s["suan"] = yazi("", 24, 153, panel.GRI)
        p.append(
            panel._Dugme(
                self,
                "Şimdi Değiştir",
                372,
                150,
                "large",
                panel.ui.__mem_func__(self.SimdiDegistir),
                (),
                panel.YAZI_KUCUK,
            ),
        )
        s["bitisyazi"] = yazi("", 24, 181, panel.SONUK, panel.YAZI_KUCUK)
        self.mesajYazi = panel._Yazi(self, "", 18, 212, panel.SARI, panel.YAZI_ORTA)
        yazi("Şimdi Değiştir: sıradaki kanala hemen geçer, süre baştan başlar.",
             18, 232, panel.SONUK, panel.YAZI_KUCUK)
        self.Doldur()

    def __Simdi(self):
        return panel._bereket[6] + int(panel.app.GetTime() - panel._bereket_saat)

    def Doldur(self):
        s = self.s
        if panel._bereket is None:
            s["durum"].SetText("...")
            s["durum"].SetPackedFontColor(panel.GRI)
            for anahtar, varsayilan in (("sure", "24"), ("yuzde", "10"), ("bitis", "0")):
                if not s[anahtar].GetText():
                    s[anahtar].SetText(varsayilan)
            self.Sayac()
            return
        acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif = panel._bereket
        simdi = self.__Simdi()
        if aktif:
            s["durum"].SetText("AÇIK")
            s["durum"].SetPackedFontColor(panel.YESIL)
        elif acik and bitis > 0 and simdi >= bitis:
            s["durum"].SetText("SÜRESİ DOLDU")
            s["durum"].SetPackedFontColor(panel.TURUNCU)
        else:
            s["durum"].SetText("KAPALI")
            s["durum"].SetPackedFontColor(panel.TURUNCU)
        s["sure"].SetText("%d" % sure)
        s["yuzde"].SetText("%d" % yuzde)
        s["bitis"].SetText("%d" % ((bitis - simdi + 86399) // 86400) if bitis > simdi else "0")
        self.Sayac()

    def Sayac(self):
        s = self.s
        if panel._bereket is None:
            s["suan"].SetText("Şu an: ...")
            s["suan"].SetPackedFontColor(panel.GRI)
            s["bitisyazi"].SetText("")
            return
        acik, sure, yuzde, bitis, kanal, sonraki, simdi, aktif = panel._bereket
        simdi = self.__Simdi()
        if aktif and sonraki > simdi:
            m = (sonraki - simdi) // 60
            s["suan"].SetText("Şu an: Kanal %d - değişime %d sa %d dk" % (kanal, m // 60, m % 60))
            s["suan"].SetPackedFontColor(panel.YESIL)
        elif aktif:
            s["suan"].SetText("Şu an: Kanal %d - değişiyor..." % kanal)
            s["suan"].SetPackedFontColor(panel.YESIL)
        else:
            s["suan"].SetText("Şu an: kapalı, bayrak yok")
            s["suan"].SetPackedFontColor(panel.GRI)
        if bitis > simdi:
            m = (bitis - simdi) // 60
            s["bitisyazi"].SetText("Bitiş: %d gün %d sa sonra kendiliğinden kapanır" % (m // 1440, (m % 1440) // 60))
        elif bitis > 0:
            s["bitisyazi"].SetText("Bitiş: süresi doldu")
        else:
            s["bitisyazi"].SetText("Bitiş: süresiz")

    def Ac(self):
        self.__Kaydet(1)

    def Kapa(self):
        self.__Kaydet(0)

    def Kaydet(self):
        if panel._bereket is None:
            self.MesajYaz(panel.MESAJLAR["cevapsiz"])
            return
        self.__Kaydet(panel._bereket[0])

    def __Kaydet(self, acik):
        sayilar = panel._Tamlar(*[self.s[k].GetText() for k in ("sure", "yuzde", "bitis")])
        if sayilar is None:
            self.MesajYaz(panel.MESAJLAR["hata_sayi"])
            return
        sure, yuzde, gun = sayilar
        if not (1 <= sure <= 720 and 1 <= yuzde <= 100 and 0 <= gun <= 60):
            self.MesajYaz(panel.MESAJLAR["hata_bereket"])
            return
        if panel.KomutGonder("BRAYAR %d %d %d %d" % (acik, sure, yuzde, gun), self):
            self.MesajYaz(panel.MESAJLAR["gonderildi"])

    def SimdiDegistir(self):
        if panel.KomutGonder("BRSIMDI", self):
            self.MesajYaz(panel.MESAJLAR["gonderildi"])

    def YenileIste(self):
        self.yenile = panel.app.GetTime() + 2.0

    def MesajYaz(self, varek):
        self.sonMesaj = varek
        self.mesajYazi.SetText(varek)

    def Open(self):
        self.Show()
        self.SetTop()

    def Close(self):
        for anahtar in ("sure", "yuzde", "bitis"):
            if anahtar in self.s:
                self.s[anahtar].KillFocus()
        self.yenile = 0.0
        self.Hide()

    def Temizle(self):
        self.Close()
        self.s = {}
        self.parcalar = []

    def OnPressEscapeKey(self):
        self.Close()
        return True

    def OnUpdate(self):
        panel.ZamanAsimi()
        simdi = panel.app.GetTime()
        if self.yenile and simdi >= self.yenile:
            self.yenile = 0.0
            panel.KomutGonder("BRLISTE", self)
        # The countdown lines count in minutes: rebuilding them every 15 seconds keeps them current.
        if simdi - self.sonSayac >= 15.0:
            self.sonSayac = simdi
            self.Sayac()


panel._SINIFLAR["bereket"] = BereketPenceresi
