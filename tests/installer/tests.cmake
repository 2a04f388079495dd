# The installer.
