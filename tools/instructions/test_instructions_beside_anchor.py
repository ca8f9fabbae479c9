"""Tests of the instruction count's reading of a callgrind profile: every call of the named step is
summed with its callees, whichever function calls it and however its name is compressed."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import instructions_beside_anchor as counting  # noqa: E402

# Two callers of the step (the benchmark's loop and the ratio's rounds), the step's name given in
# full once and by number afterwards, a step whose name begins with the other's, and the callees'
# own lines, which must not count twice.
PROFILE = """\
version: 1
creator: callgrind-3.19.0
events: Ir
fl=(1) bench.cpp
fn=(1) (anonymous namespace)::BM_Dispatch(benchmark::State&)
16 40
cfn=(2) (anonymous namespace)::DispatchRecordedStream(CPythonNetworkStream&)
calls=3 20
+2 3000
cfn=(3) (anonymous namespace)::DispatchRecordedStreamByAnchor(Anchor&, Buffer&)
calls=2 30
+1 1600
fn=(4) bench::SecondsFor(bench::TTimedStep const&, int)
5 10
cfn=(2)
calls=1 20
* 1000
fn=(2)
20 100
cfi=(5) stream.cpp
cfn=(6) CPythonNetworkStream::RunPhaseProcess()
calls=7 1
20 900
"""


class ReadingTest(unittest.TestCase):
    def totals(self):
        patterns = {"ours": counting.function_pattern("DispatchRecordedStream"),
                    "anchor": counting.function_pattern("DispatchRecordedStreamByAnchor")}
        return counting.read_call_totals(PROFILE.splitlines(keepends=True), patterns)

    def test_every_call_of_a_step_is_summed_with_its_callees(self):
        ours = self.totals()["ours"]
        self.assertEqual((ours.calls, ours.instructions), (4, 4000))

    def test_a_name_that_begins_with_another_is_its_own_step(self):
        anchor = self.totals()["anchor"]
        self.assertEqual((anchor.calls, anchor.instructions), (2, 1600))

    def test_a_callee_in_another_file_is_counted_by_its_own_calls(self):
        patterns = {"inner": counting.function_pattern("RunPhaseProcess")}
        inner = counting.read_call_totals(PROFILE.splitlines(keepends=True), patterns)["inner"]
        self.assertEqual((inner.calls, inner.instructions), (7, 900))


if __name__ == "__main__":
    unittest.main()
