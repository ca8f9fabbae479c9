"""The server's string commands and their handlers. The main script imports it at start so that
its body runs before the game phase; it defines nothing yet."""
