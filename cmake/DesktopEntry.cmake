# Run at install time, when the prefix is known: writes the desktop entry with the full paths of the program
# and its icon, since the desktop finds a program by its bare name only in a folder on PATH, and an icon only
# in a share folder on XDG_DATA_DIRS, and a prefix's folders seldom are. Expects desktop_template,
# desktop_entry and icon_file, relative to the prefix, to be set.

# Quoted as a desktop entry's command line wants it: the quoting's escapes first, then those of any text.
set(program "${CMAKE_INSTALL_PREFIX}/bin/solvanta")
foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" program "${program}")
endforeach()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(program "\"${program}\"")

# A plain text value, in which only the backslash is escaped.
set(icon "${CMAKE_INSTALL_PREFIX}/${icon_file}")
string(REPLACE "\\" "\\\\" icon "${icon}")

configure_file(${desktop_template} ${desktop_entry} @ONLY)
