"""Loads the fragment modules of a large module, and binds into a class the methods a fragment
holds for it.

A large module keeps families of its classes, functions or methods in private fragment modules
and re-exports their names. Each run of its body (the first import, a reload, a test that runs
it afresh under other switches) runs its fragments anew, so that they see that run's switches
and module object.

A fragment that holds methods of a class keeps them in a plain class of the same name (so that
private names are mangled as in the class itself); the public module binds them into its class
right after defining it. The class keeps its bases and its one namespace, and tracebacks name
the fragment's file.
"""
import importlib
import sys

_HOLDER_NAMES = frozenset(("__module__", "__qualname__", "__doc__", "__dict__", "__weakref__"))


def load(name):
    sys.modules.pop(name, None)
    return importlib.import_module(name)


def adopt(cls, holder):
    for name, value in vars(holder).items():
        if name in _HOLDER_NAMES:
            continue
        if name in vars(cls):
            raise TypeError("%s.%s is defined both in its class and in %s" % (cls.__name__, name, holder.__module__))
        function = getattr(value, "__func__", getattr(value, "fget", value))
        # A zero-argument super() would name the holder, not the class.
        if "__class__" in getattr(getattr(function, "__code__", None), "co_freevars", ()):
            raise TypeError("%s.%s uses super() and must stay in its class" % (cls.__name__, name))
        setattr(cls, name, value)
