"""Refuses script lines longer than the C++ sources' 120 columns: every *.py file in the folders
given (not their subfolders' caches), counted in characters of its UTF-8 text.

    check_line_length.py [--each-folder-in PARENT]... FOLDER...

--each-folder-in reads every folder directly inside PARENT as the check runs, so a folder added
after the build was configured is read too.

Prints "path:line: N columns (at most 120)" for each long line and exits 1 when there is one."""
import pathlib
import sys

LIMIT = 120


def long_lines(path):
    with open(path, encoding="utf-8") as source:
        for number, line in enumerate(source, 1):
            width = len(line.rstrip("\r\n"))
            if width > LIMIT:
                yield number, width


def folders_of(arguments):
    folders = []
    parents = iter(arguments)
    for argument in parents:
        if argument != "--each-folder-in":
            folders.append(argument)
            continue
        parent = next(parents, None)
        if parent is None:
            return None
        folders.extend(sorted(str(entry) for entry in pathlib.Path(parent).iterdir() if entry.is_dir()))
    return folders


def main(arguments):
    folders = folders_of(arguments)
    if not folders:
        print(__doc__)
        return 2
    found = 0
    for folder in folders:
        for path in sorted(pathlib.Path(folder).glob("*.py")):
            for number, width in long_lines(path):
                print("%s:%d: %d columns (at most %d)" % (path, number, width, LIMIT))
                found += 1
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
