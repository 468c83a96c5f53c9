configure_file(lengths.txt ${TALVEN_DATA_DIR}/sounds/index.txt COPYONLY)
