"""The game window's side of the slot-based crafting cube: the engine's named calls of the "cube"
server command, the per-NPC recipe cache they fill from the server's list texts, the requests
for the missing parts, the forwarding to the interface, and the handling of malformed texts: a
bad entry is skipped with one log line and the lists are capped."""
import gamewindowfixture as gw

import _game_notices

StandIn = gw.StandIn


class CubeCallbackTest(gw.GameWindowFixture):
    def setUp(self):
        gw.GameWindowFixture.setUp(self)
        self.makeWindow().Open()
        self.cube = StandIn(self.standIns.log)
        self.window.interface.wndCube = self.cube
        del self.standIns.log[:]
        del self.net.calls[:]

    def sent(self):
        return [args[0] for args in self.net.called("SendChatPacket")]

    def cubeCalls(self, name):
        return self.standIns.named(name)

    def test_a_first_visit_asks_for_the_list_and_a_second_is_served_from_the_cache(self):
        window = self.window
        window.BINARY_Cube_Open(20018)
        self.assertEqual(self.sent(), ["/cube r_info"])
        self.assertEqual(self.cubeCalls("OpenCubeWindow"), [()])
        window.BINARY_Cube_ResultList(0, "72723,1/72725,1/50001,5")
        self.assertEqual(self.cubeCalls("AddCubeResultItem"), [(72723, 1), (72725, 1), (50001, 5)])
        self.assertEqual(self.sent()[1:], ["/cube r_info 0 3"])
        window.BINARY_Cube_MaterialInfo(0, 2, "30001,2&30002,1|30003,1/5000@30010,4")
        self.assertEqual(window.cubeInformation[20018][0]["materialList"],
                         [[(30001, 2)], [(30002, 1), (30003, 1)], [], [], []])
        self.assertEqual(window.cubeInformation[20018][1]["materialList"][0], [(30010, 4)])
        self.assertEqual(self.cubeCalls("AddMaterialInfo"), [(0, 0, 30001, 2), (0, 1, 30002, 1), (0, 1, 30003, 1),
                                                             (1, 0, 30010, 4)])
        self.assertEqual(self.cubeCalls("Refresh"), [()])
        del self.standIns.log[:]
        del self.net.calls[:]
        window.BINARY_Cube_Open(20018)
        self.assertEqual(self.sent(), [])
        self.assertEqual(self.cubeCalls("AddCubeResultItem"), [(72723, 1), (72725, 1), (50001, 5)])
        # The third result's materials never arrived: it shows without them, and the window redraws.
        self.assertEqual(self.cubeCalls("AddMaterialInfo"), [(0, 0, 30001, 2), (0, 1, 30002, 1), (0, 1, 30003, 1),
                                                             (1, 0, 30010, 4)])
        self.assertEqual(self.cubeCalls("Refresh"), [()])
        self.assertEqual(self.errors, [])

    def test_material_requests_go_in_blocks_of_seven(self):
        for count, expected in ((7, ["/cube r_info 0 7"]), (8, ["/cube r_info 0 7", "/cube r_info 7 1"]),
                                (14, ["/cube r_info 0 7", "/cube r_info 7 7"]),
                                (17, ["/cube r_info 0 7", "/cube r_info 7 7", "/cube r_info 14 3"])):
            with self.subTest(count=count):
                del self.net.calls[:]
                self.window.BINARY_Cube_ResultList(5, "/".join("%d,1" % (100 + n) for n in range(count)))
                self.assertEqual(self.sent(), expected)

    def test_bad_result_entries_fail_alone_and_the_list_is_capped(self):
        window = self.window
        window.BINARY_Cube_ResultList(9, "11,1/x,2/12/13,3,9/")
        self.assertEqual(window.cubeInformation[9], [{"vnum": 11, "count": 1}, {"vnum": 13, "count": 3}])
        self.assertEqual(self.errors, ["BINARY_Cube_ResultList: 3 entries refused, 0 past the limit of %d"
                                       % _game_notices.CUBE_RESULT_LIMIT])
        del self.errors[:]
        window.BINARY_Cube_ResultList(9, "")
        self.assertEqual((window.cubeInformation[9], len(self.errors)), ([], 1))
        del self.errors[:]
        limit = _game_notices.CUBE_RESULT_LIMIT
        window.BINARY_Cube_ResultList(9, "/".join("%d,1" % n for n in range(limit + 10)))
        self.assertEqual(len(window.cubeInformation[9]), limit)
        self.assertEqual(self.errors, ["BINARY_Cube_ResultList: 0 entries refused, 10 past the limit of %d" % limit])

    def test_bad_material_entries_fail_alone(self):
        window = self.window
        window.BINARY_Cube_Open(3)
        window.BINARY_Cube_ResultList(0, "1,1/2,1")
        del self.standIns.log[:]
        window.BINARY_Cube_MaterialInfo(0, 2, "ab")
        self.assertEqual((self.errors, self.cubeCalls("Refresh")), (["Wrong Cube Material Infomation"], []))
        del self.errors[:]
        window.BINARY_Cube_MaterialInfo(1, 1, "5,1")
        self.assertEqual(window.cubeInformation[3][1]["materialList"][0], [(5, 1)])
        self.assertEqual(self.errors, [])
        text = "7,x|8,2|9&1,1&1,1&1,1&1,1&6,6/zz@4,4@5,5"
        window.BINARY_Cube_MaterialInfo(0, 2, text)
        self.assertEqual(window.cubeInformation[3][0]["materialList"], [[(8, 2)], [(1, 1)], [(1, 1)], [(1, 1)],
                                                                        [(1, 1)]])
        # Two bad alternatives, a sixth slot, a number that is none and a result past the list.
        self.assertEqual(self.errors, ["BINARY_Cube_MaterialInfo: 5 entries refused"])
        self.assertEqual(self.cubeCalls("Refresh")[-1:], [()])
        del self.errors[:]
        window.BINARY_Cube_MaterialInfo(0, 1, "|".join(["1,1"] * (_game_notices.CUBE_ALTERNATIVE_LIMIT + 2)))
        self.assertEqual(len(window.cubeInformation[3][0]["materialList"][0]), _game_notices.CUBE_ALTERNATIVE_LIMIT)
        self.assertEqual(len(self.errors), 1)

    def test_material_information_without_a_list_is_refused(self):
        self.window.BINARY_Cube_Open(44)
        self.window.BINARY_Cube_MaterialInfo(0, 1, "1,1")
        self.assertEqual(self.errors, ["BINARY_Cube_MaterialInfo: no result list of the cube 44"])

    def test_window_forwarders(self):
        window = self.window
        window.BINARY_Cube_UpdateInfo(5000000000, 2, 3)
        window.BINARY_Cube_Succeed(2, 3)
        window.BINARY_Cube_Failed()
        window.BINARY_Cube_Close()
        window.BINARY_CUBE_RENEWAL_OPEN()
        self.assertEqual([call for call in self.standIns.log if call[0] != "AddCubeResultItem"],
                         [("UpdateCubeInfo", 5000000000, 2, 3), ("SucceedCubeVuva", 2, 3), ("FailedCubeVuva",),
                          ("CloseCubeWindow",), ("BINARY_CUBE_RENEWAL_OPEN",)])
        window.interface = None
        window.BINARY_CUBE_RENEWAL_OPEN()


if __name__ == "__main__":
    import unittest
    unittest.main()
