# SPDX-License-Identifier: MIT
# The checks of the whole source tree, whatever window system a tree is
# built for, so that every tree's test run has them.

# The layer's halves include only its contract, its shared code names no
# window system, and the program includes only its public headers.
add_test(NAME LayersKeepApart COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/layers/check_layers.py
    ${PROJECT_SOURCE_DIR})
add_test(NAME LayerCheckNamesEachFault COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/tests/layers/check_layers_test.py)
set_tests_properties(LayersKeepApart LayerCheckNamesEachFault PROPERTIES TIMEOUT 60)

# Every shell and Python script of the tree, clean to ShellCheck and Pyflakes.
add_test(NAME ScriptsLintClean COMMAND ${PROJECT_SOURCE_DIR}/tests/scripts/lint_scripts.sh ${PROJECT_SOURCE_DIR})
set_tests_properties(ScriptsLintClean PROPERTIES TIMEOUT 120)
