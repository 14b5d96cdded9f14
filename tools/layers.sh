# The folders of the program's layers, from the bottom up, as CMakeLists.txt
# lists them in ZEMLOR_LAYERS. Sourced by the tools that go over every layer.
# shellcheck disable=SC2034
ZEMLOR_LAYER_FOLDERS=(platform script screen menu editor commands run sim analysis lsp cli app)
