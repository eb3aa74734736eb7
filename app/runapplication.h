// The program's run: the window from its opening until the user closes it.
#pragma once

void RunApplication();
