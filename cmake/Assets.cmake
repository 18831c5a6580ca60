# Programs look for their assets in ../share/orvane, in the build tree and once installed alike.
set(ORVANE_ASSET_DIR ${PROJECT_BINARY_DIR}/share/orvane)

# Everything in ORVANE_ASSET_DIR that a tool makes; programs that load assets depend on it.
add_custom_target(assets)

# These are read as they are written, so the build tree only links to them: an edit needs no build.
file(MAKE_DIRECTORY ${ORVANE_ASSET_DIR})
foreach(folder animations art pieces resources settings)
    file(RELATIVE_PATH source ${ORVANE_ASSET_DIR} ${PROJECT_SOURCE_DIR}/assets/${folder})
    file(CREATE_LINK ${source} ${ORVANE_ASSET_DIR}/${folder} SYMBOLIC)
    install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/${folder} DESTINATION share/orvane)
endforeach()
