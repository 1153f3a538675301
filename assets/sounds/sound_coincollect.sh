# A coin clinks into the purse and glints.
drum  0 -12 80 fade t 0 0.12 0.1
notes 0 0   9 "a/2 d'/2 a'3" fade t 0 0.55 0.45
notes 0 -5  8 "a/2 d'/2 ^f'3"
mix 0.55 -9 lowpass 9000
