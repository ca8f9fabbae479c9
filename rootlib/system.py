"""Bootstrap: installs the import order, then runs the main script."""
import importlib

import rootlib

rootlib.moduleImport("_importorder").install()
importlib.import_module("prototype")  # runs the game
