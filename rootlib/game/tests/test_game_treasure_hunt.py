"""The game window's side of the treasure hunt: the engine's named call for every treasure-hunt
packet and the server command with the event's remaining seconds, reached through the real
command parser, malformed lines and a failing interface owner included."""
import gamewindowfixture as gw
from uifixture import overridden


class TreasureHuntCallbackTest(gw.GameWindowFixture):
    def setUp(self):
        gw.GameWindowFixture.setUp(self)
        self.makeWindow().Open()
        del self.standIns.log[:]

    def test_the_event_time_reaches_the_interface_as_whole_seconds(self):
        cases = (("treasure_hunt_event", 0), ("treasure_hunt_event 3600 x", 3600), ("treasure_hunt_event 12.7", 12),
                 ("treasure_hunt_event -1", -1), ("treasure_hunt_event abc", 0), ("treasure_hunt_event 1e999", 0))
        for line, seconds in cases:
            with self.subTest(line=line):
                del self.standIns.log[:]
                self.assertEqual(self.command(line), 1)
                self.assertEqual(self.standIns.named("TreasureHuntEventState"), [(seconds,)])
        self.assertEqual(self.errors, [])

    def test_a_failing_interface_is_logged_with_the_word_received(self):
        def fails(*args):
            raise RuntimeError("broken")
        results = self.standIns.interface().results
        results["TreasureHuntEventState"] = fails
        results["TreasureHuntProcess"] = fails
        self.command("treasure_hunt_event 7")
        self.window.TreasureHuntProcess(1, (1,))
        self.assertEqual(self.errors, ["GameWindow.__TreasureHuntEvent hata n=7 err=broken",
                                       "GameWindow.TreasureHuntProcess hata type=1 err=broken"])

    def test_packets_go_to_the_interface_and_are_dropped_without_one(self):
        self.window.TreasureHuntProcess(3, (0, 1, []))
        self.window.TreasureHuntProcess(5)
        self.assertEqual(self.standIns.named("TreasureHuntProcess"), [(3, (0, 1, [])), (5, None)])
        with overridden(self.window, interface=None):
            self.window.TreasureHuntProcess(1, (1,))
            self.command("treasure_hunt_event 5")
        self.assertEqual(len(self.standIns.named("TreasureHuntProcess")), 2)
        self.assertEqual(self.standIns.named("TreasureHuntEventState"), [])
        self.assertEqual(self.errors, [])
