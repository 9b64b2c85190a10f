// Keeps the core library non-empty until its first sources land.
namespace qcore_placeholder { int Unused() { return 0; } }
