#pragma once

// How the log's boxes (LogBox) behave in a client run (other programs, the tests among them, show
// every box as it comes). Every box names the error log, which holds the whole story, and a run
// that goes wrong shows one box: a box after the first goes to the log only (a fault at the start
// otherwise stacks a box for each thing that then fails with it). Main thread only.
void UseClientRunBoxes();
// Whether a box was shown since UseClientRunBoxes.
bool WasLogBoxShown();
