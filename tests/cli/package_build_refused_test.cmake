# A table holding a line that is exactly "*" would be cut there on installation: refused, with
# the file named, and no package written.
include(${HELPERS})

file(MAKE_DIRECTORY ${WORK}/tables)
file(WRITE ${WORK}/tables/a.tab "01/1990\t1,5\t\r\n")
file(WRITE ${WORK}/tables/star.tab "01/1990\t1,5\t\r\n*\r\n02/1990\t2,5\t\r\n")
cli_run(1 package build ${WORK}/tables -o ${WORK}/package.pk)
expect_contains("${CLI_ERR}" "star.tab")
expect_folder(${WORK} tables)
