"""What the measuring tools (tools/startup, tools/loading) share: a virtual display of their own and
the line that sums up a figure's runs."""
import os
import statistics
import subprocess
import sys


def start_display(tool):
    """Starts Xvfb on a free display; returns (process, display name). Ends the tool, named in the
    message, when the display gives no number."""
    read_end, write_end = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    os.close(write_end)
    with os.fdopen(read_end) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit(f"{tool}: the virtual display gave no display number")
    return xvfb, ":" + number


def summary(label, values, unit):
    return f"{label}: min {min(values):.1f} {unit}, median {statistics.median(values):.1f} {unit}"
