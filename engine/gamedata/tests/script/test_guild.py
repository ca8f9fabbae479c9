"""The guild module seen from the guild window before any guild packet: constants, the answers
of a player without a guild and the guild skill index the window fills."""
import unittest

import guild


class GuildModuleTest(unittest.TestCase):
    def tearDown(self):
        guild.Destroy()

    def test_constants(self):
        self.assertEqual((guild.AUTH_ADD_MEMBER, guild.AUTH_REMOVE_MEMBER, guild.AUTH_NOTICE, guild.AUTH_SKILL),
                         (1, 2, 4, 8))
        self.assertEqual(guild.ENEMY_GUILD_SLOT_MAX_COUNT, 6)

    def test_a_player_without_a_guild(self):
        self.assertEqual(guild.IsGuildEnable(), 0)
        self.assertEqual(guild.GetGuildName(), "")
        self.assertEqual(guild.GetGuildName(5), "Noname")
        self.assertEqual(guild.GetGuildMasterName(), "Noname")
        self.assertEqual(guild.GetGuildExperience(), (0, 0))
        self.assertEqual(guild.GetMemberData(0), (-1, "", 0, 0, 0, 0, 0))
        self.assertEqual(guild.MemberIndexToPID(0), -1)
        self.assertEqual(guild.IsMember(0), 0)
        self.assertEqual(guild.GetGradeName(1), "?")
        self.assertEqual(guild.MainPlayerHasAuthority(guild.AUTH_NOTICE), 0)
        self.assertEqual(guild.GuildIDToMarkID(5), -1)

    def test_the_first_skill_index_stays_until_destroy(self):
        guild.SetSkillIndex(151, 2)
        guild.SetSkillIndex(151, 3)
        self.assertEqual(guild.GetSkillIndex(151), 2)
        guild.Destroy()
        self.assertEqual(guild.GetSkillIndex(151), 0)

    def test_bad_arguments_answer_none(self):
        self.assertIsNone(guild.GetGuildName("1"))
        self.assertIsNone(guild.GetMemberData())
        self.assertIsNone(guild.GetSkillLevel(None))


if __name__ == "__main__":
    unittest.main()
