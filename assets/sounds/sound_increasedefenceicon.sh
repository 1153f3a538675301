# A shield locks into place and hums.
drum  0    -5 56 speed 0.6
tone  0    -5 0.12 210/100 fade t 0.003 -0 0.1
notes 0    -2 60 '[D,A,]3/2 [A,DA]5'
notes 0.15 0  14 'd6' fade t 0 1 0.8
mix 1.2 -3 reverb 35 50 60
