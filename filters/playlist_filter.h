// The playlist's filter needs one setting of the player's own.
#ifndef TAVRIN_FILTERS_PLAYLIST_FILTER_H
#define TAVRIN_FILTERS_PLAYLIST_FILTER_H

// Reads "ospb" (section [Winamp] of the player's ini file; 1: "Oldschool
// playlist button behavior", the column of a menu button closes at the
// release) once at init; no file: the player's default, 0.
void ReadPlaylistButtonSetting(const char* playerIni);

#endif
