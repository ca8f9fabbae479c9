"""The locale keys the scripts read, found in their sources by every route they take: the
locale modules' attributes (localeInfo.X, uiScriptLocale.X, also through another module), the
locale module's own _text("X"), localeInfo.S105("X", fallback), getattr(localeInfo, "X"), any
S105 key named as a text (helpers and tables that hand it to S105 later), and names built at
run time ("NAME_%d" % n, "NAME_" + part, f-strings), which become patterns. And the check that a
text is English: each word is in the system's English word lists or is one of the game's own
names."""
import ast
import io
import os
import re

import checkoutfixture

GAME = "localeInfo"
INTERFACE = "uiScriptLocale"
_MODULES = {"localeinfo": GAME, "uiscriptlocale": INTERFACE}
_S105_KEY = re.compile(r"S105_[A-Z0-9_]*[A-Z0-9]$")
WORD_LISTS = ("/usr/share/dict/american-english", "/usr/share/dict/british-english")

# Words a player reads that no dictionary holds: the game's places, characters, bosses and
# races, its stat and interface abbreviations, and key names.
GAME_WORDS = frozenset("""
    azrail barones beran dadozu discord hidra jotun leyla lusifer rezorev sorel tiktok tosika
    varek sura suras wolfman wolfmen lycan zave
    berserker mana melee regen respawn teleport tradable undead unsaved bmp jpg
    att def dex exp hp mp pvm pvp sp str ctrl esc alt minimap dejavu
""".split())


def script_sources():
    """(file name, source) of every script module, tests left out."""
    for folder in ("rootlib", "uiscript"):
        for name, path in sorted(checkoutfixture.scriptSources(folder).items()):
            with io.open(path, encoding="utf-8") as f:
                yield name + ".py", f.read()


def _locale_module(node, aliases=None):
    """The locale module a name or attribute chain ends in (ui.localeInfo counts, and a name a
    script imports a locale module as), or None."""
    modules = dict(_MODULES, **(aliases or {}))
    if isinstance(node, ast.Name):
        return modules.get(node.id.lower())
    if isinstance(node, ast.Attribute):
        return modules.get(node.attr.lower())
    return None


def _aliases(trees):
    """{name: locale module} for every "import localeInfo as name" of the scripts, so that the
    alias reads the same texts wherever a script reaches it (the offline shop's fragments read
    their module's locale alias)."""
    aliases = {}
    for tree in trees:
        for node in ast.walk(tree):
            if isinstance(node, ast.Import):
                for alias in node.names:
                    module = _MODULES.get(alias.name.lower())
                    if module and alias.asname:
                        aliases[alias.asname.lower()] = module
    return aliases


def _pattern(node):
    """A regular expression for a key name built at run time, or None when the node is no
    name built from a text."""
    if isinstance(node, ast.BinOp) and isinstance(node.op, ast.Mod) and isinstance(node.left, ast.Constant):
        parts = re.split(r"%[-#0 +]*\d*[sd]", node.left.value)
        return "".join(re.escape(part) + "[A-Za-z0-9_]+" for part in parts[:-1]) + re.escape(parts[-1])
    if isinstance(node, ast.BinOp) and isinstance(node.op, ast.Add):
        left = node.left.value if isinstance(node.left, ast.Constant) else None
        right = node.right.value if isinstance(node.right, ast.Constant) else None
        if isinstance(left, str) or isinstance(right, str):
            return re.escape(left or "") + "[A-Za-z0-9_]+" + re.escape(right or "")
    if isinstance(node, ast.JoinedStr):
        return "".join(re.escape(value.value) if isinstance(value, ast.Constant) else "[A-Za-z0-9_]+"
                       for value in node.values)
    return None


def _key_argument(node, aliases=None):
    """The key argument of a call that reads a locale text by name: S105 (key, fallback) or
    getattr (locale module, key[, default]); (module, argument) or None."""
    function = node.func
    name = function.attr if isinstance(function, ast.Attribute) else getattr(function, "id", "")
    if name == "S105" and node.args:
        return GAME, node.args[0]
    if name == "getattr" and len(node.args) >= 2:
        module = _locale_module(node.args[0], aliases)
        # getattr (module, name, None) asks whether an optional function is there.
        probe = len(node.args) == 3 and isinstance(node.args[2], ast.Constant) and node.args[2].value is None
        if module and not probe:
            return module, node.args[1]
    return None


class LocaleReads(object):
    """keys: {(module, key): first file}; patterns: {(module, regex): first file}. The sources
    are (file name, source) pairs, the script modules when none are given."""

    def __init__(self, sources=None):
        self.keys = {}
        self.patterns = {}
        trees = [(name, ast.parse(source, name)) for name, source in (script_sources() if sources is None else sources)]
        self.aliases = _aliases(tree for _, tree in trees)
        for name, tree in trees:
            self._walk(name, tree)

    def _key(self, module, key, where):
        self.keys.setdefault((module, key), where)

    def _walk(self, name, tree):
        own = name.lower() == "localeinfo.py"
        for node in ast.walk(tree):
            if isinstance(node, ast.Attribute):
                module = _locale_module(node.value, self.aliases)
                if module:
                    self._key(module, node.attr, name)
            elif isinstance(node, ast.Call):
                self._call(name, node, own)
            elif isinstance(node, ast.Constant) and isinstance(node.value, str) and _S105_KEY.match(node.value):
                self._key(GAME, node.value, name)

    def _call(self, name, node, own):
        if own and getattr(node.func, "id", "") == "_text" and node.args and isinstance(node.args[0], ast.Constant):
            self._key(GAME, node.args[0].value, name)
            return
        found = _key_argument(node, self.aliases)
        if not found:
            return
        module, argument = found
        if isinstance(argument, ast.Constant) and isinstance(argument.value, str):
            self._key(module, argument.value, name)
            return
        pattern = _pattern(argument)
        if pattern:
            self.patterns.setdefault((module, pattern), name)


def switched_names():
    """Names the locale modules define only under a switch or a condition (the cheque amounts,
    the wolfman's paths): code the module holds, not texts, so the sample data holds no key
    for them."""
    names = set()
    for module, name in ((GAME, "localeInfo"), (INTERFACE, "uiscriptlocale")):
        file_name = name + ".py"
        with io.open(checkoutfixture.scriptSource("rootlib", name), encoding="utf-8") as f:
            tree = ast.parse(f.read(), file_name)
        for statement in tree.body:
            if not isinstance(statement, ast.If):
                continue
            for node in ast.walk(statement):
                if isinstance(node, ast.FunctionDef):
                    names.add((module, node.name))
                elif isinstance(node, ast.Assign):
                    names.update((module, target.id) for target in node.targets if isinstance(target, ast.Name))
    return names


def english_words():
    """Every word of the system's English word lists, in lower case; empty when none is
    installed (scripts/install-deps.sh installs them)."""
    words = set()
    for path in WORD_LISTS:
        if os.path.exists(path):
            with io.open(path, encoding="utf-8", errors="replace") as f:
                words.update(line.strip().lower() for line in f)
    return words


# Placeholders, markup and file names are not words of the text.
_NOT_WORDS = re.compile(r"%[-#0 +]*\d*(\.\d+)?[a-zA-Z%]|\{[^}]*\}|\|[a-zA-Z][0-9a-fA-F]*|\S+\.(tga|sub|png|dds|jpg)\b")
_WORD = re.compile(r"[^\W\d_]+(?:'[^\W\d_]+)?")


def foreign_words(text, words):
    """The words of the text that are neither English nor the game's own names."""
    found = []
    for word in _WORD.findall(_NOT_WORDS.sub(" ", text)):
        lower = word.lower()
        if lower in words or lower in GAME_WORDS:
            continue
        if lower.endswith("'s") and lower[:-2] in words | GAME_WORDS:
            continue
        found.append(word)
    return found


_KEY_WORD = re.compile(r"[a-z]+|[0-9]+")


def _text_key_words(text):
    return _KEY_WORD.findall(_NOT_WORDS.sub(" ", text).lower())


def spells_out_key(key, text):
    """True for a text of two words or more that is only its key turned into words, whole or
    without the key's first word (its group, "TOOLTIP_"): "Apply resist wind +%s" for
    TOOLTIP_APPLY_RESIST_WIND. Such a text was never worded for a player."""
    said = _text_key_words(text)
    named = _KEY_WORD.findall(key.lower())
    return len(said) >= 2 and said in (named, named[1:])


# Texts a player reads well although they are their key's words ("Add friend" for
# MESSENGER_ADD_FRIEND): worded and checked, so the rule above spares them.
WORDED_AS_THEIR_KEY = frozenset((
    (GAME, "BONUS_EVENT"), (GAME, "CHAT_LOG"), (GAME, "CHAT_SETTINGS"), (GAME, "DROP_EVENT"),
    (GAME, "EMOTION_DANCE_1"), (GAME, "EMOTION_DANCE_2"), (GAME, "EMOTION_DANCE_3"),
    (GAME, "EMOTION_DANCE_4"), (GAME, "EMOTION_DANCE_5"), (GAME, "EMOTION_DANCE_6"),
    (GAME, "GUILD_NOT_ENOUGH_MATERIAL"), (GAME, "MESSENGER_ADD_FRIEND"), (GAME, "NOT_POSSIBLE"),
    (GAME, "PARTY_BREAK_UP"), (GAME, "TOOLTIP_MAX_HP"), (GAME, "TOOLTIP_MAX_SP"),
    (GAME, "WIKI_ITEM_NAME"), (INTERFACE, "MOUSEBUTTON_AUTO_ATTACK"), (INTERFACE, "SELECT_NO_GUILD"),
))
