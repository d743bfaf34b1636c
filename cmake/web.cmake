# SPDX-License-Identifier: MIT
# The web tree's settings. Errors are C++ exceptions, caught before they reach
# the page's script, and WebAssembly's own: thrown through the script's, every
# call that might throw crossed into the script and back, which took most of
# the form's build.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
# Optimised across the program's files as it is linked: smaller, and the
# functions that start it fewer (bench/web/web_bench.py measures both).
add_compile_options(-flto)
add_link_options(-flto)
