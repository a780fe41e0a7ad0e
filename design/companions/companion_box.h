// A box of a companion stand-in: a window on a desktop, standard error otherwise.
#pragma once

void companionBox(int argc, char** argv, const char* caption, const char* text);
