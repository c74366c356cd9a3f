#pragma once
// The round selected in the list, read from the player file and shown with
// its course and its figures.
#include "mainwindow/main_commands.h"
#include "mainwindow/main_steps.h"
