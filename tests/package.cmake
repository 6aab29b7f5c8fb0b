# Builds the Debian package with CPack and checks its contents. It runs alone: CPack
# first brings the whole build up to date, which must not relink a test that runs.
add_test(NAME package_contents
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/package/check-package.sh ${PROJECT_BINARY_DIR})
set_tests_properties(package_contents PROPERTIES LABELS package TIMEOUT 1200 RUN_SERIAL ON)
