"""Records each run of uiCaseProbe's body."""
RUNS = []
