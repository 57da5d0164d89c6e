# Builds the Debian package from this build tree (no second build) into a
# temporary folder and checks it with dpkg-deb, appstreamcli and
# desktop-file-validate; skipped where those tools are missing.
add_test(NAME debian_package
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package_test.sh ${PROJECT_BINARY_DIR} ${PROJECT_VERSION}
                 "${VELMORA_MAINTAINER}" ${VELMORA_HOMEPAGE} ${VELMORA_APP_ID})
# Both this and install_layout install the build tree.
set_tests_properties(debian_package PROPERTIES SKIP_RETURN_CODE 77 RESOURCE_LOCK velmora_install)
