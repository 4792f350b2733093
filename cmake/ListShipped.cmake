# Run as a script with SHARE set: writes SHARE/files.txt, the list of every shipped file, by which the game
# tells a damaged installation at once rather than when it first reaches for the missing file.
file(GLOB_RECURSE shipped LIST_DIRECTORIES false RELATIVE ${SHARE} ${SHARE}/*)
list(REMOVE_ITEM shipped files.txt)
list(SORT shipped)
list(JOIN shipped "\n" listing)
file(CONFIGURE OUTPUT ${SHARE}/files.txt CONTENT "${listing}\n" @ONLY)

# Whoever runs the game reads what it ships, also what the bakers wrote as private as a save.
list(TRANSFORM shipped PREPEND ${SHARE}/)
file(CHMOD ${shipped} PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
