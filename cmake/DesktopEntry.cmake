# Run at install time, when the prefix is known: writes the desktop entry with the program's full path,
# since the desktop starts a program by its bare name only from a folder on PATH, and a prefix's bin
# folder seldom is. Expects desktop_template and desktop_entry to be set.

# Quoted as a desktop entry's command line wants it: the quoting's escapes first, then those of any text.
set(program "${CMAKE_INSTALL_PREFIX}/bin/solvanta")
foreach(special "\\" "\"" "`" "$")
    string(REPLACE "${special}" "\\${special}" program "${program}")
endforeach()
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "%" "%%" program "${program}")
set(program "\"${program}\"")
configure_file(${desktop_template} ${desktop_entry} @ONLY)
