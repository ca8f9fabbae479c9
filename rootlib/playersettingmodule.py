"""Registration of the game data the loading phase and the races need: effects, sounds, skills,
lists, race heights and the per-race motions. The phase machine imports it when it loads, so
that its body runs before any phase; it registers nothing yet."""
