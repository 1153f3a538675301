# The crystals wake: the ground hums, a shimmer climbs in whole tones and opens into a bright chord.
noise 0   -11 3.2 brown lowpass 240 tremolo 7 50 fade h 0.7 -0 1.6
notes 0   -3  92 '[DAe]20 [DA^fa]16'
notes 0.2 -4  46 "D E ^F ^G ^A c d e ^F ^G ^A c d e ^f ^g ^a c' [Dd^fa]10"
notes 1.0 -4  8 "d e ^f ^g ^a c' d' e' ^f' ^g' [d'^f'a']12"
notes 2.0 0   98 "[da]14"
mix 4.8 -6 reverb 65 40 100
