// Entry point: creates the main window and runs the program flow once.
int main() { return 0; }
