"""The input editor's candidate window of the chat and edit lines. The main script imports it at
start so that its body runs before any edit line exists; it defines nothing yet."""
